#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// One function per picture of the game. Each returns an opaque image of the
// picture's final size.
QImage drawCourt();
QImage drawMan();
QImage drawMan2();
QImage drawCatchPose();
QImage drawIcon(int size);
QImage drawInstructions();

// The faces the pictures are lettered in, from Debian's fonts-dejavu-core.
inline constexpr const char* boldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* monoFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// A font read straight from its file, so that every machine draws the same
// letters whatever fonts its desktop prefers. Throws when the file is missing.
QFont fontFromFile(const QString& path, int pixelSize, QFont::Weight weight = QFont::Normal);

// The rectangle from (left, top) to (right, bottom), both corners included:
// the pictures are laid out by their first and last rows and columns.
inline QRect span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
