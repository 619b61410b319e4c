// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QTransform;

// One function per picture of the game. Each draws its picture for a display
// of `ratio` device pixels to the logical pixel: an opaque image of the
// picture's logical size times the ratio, tagged with that ratio, so that it
// shows at its logical size and as sharp as the display can show it.
QImage drawCourt(double ratio);
QImage drawPlayerSprite(double ratio);
QImage drawComputerSprite(double ratio);
QImage drawCatchPose(double ratio);
QImage drawRulesPicture(double ratio);
// The records page: the text, one line to a row, as the rules page shows its own.
QImage drawRecordsPicture(const QString& text, double ratio);

// The icon: the same drawing at any size, on any paint device (an image, an SVG).
void paintIcon(QPainter& painter, int size);
QImage drawIcon(int size);

// --- What the drawings share ------------------------------------------------

// An opaque picture of `logical` pixels at `ratio`, filled with `background`
// and then painted by `paint`, whose painter works in logical pixels: its
// transform maps them to the picture's device pixels.
QImage paintPicture(QSize logical, double ratio, QRgb background,
                    const std::function<void(QPainter&)>& paint);

// The device pixels of a logical rectangle: each edge goes to the nearest
// device pixel edge, so that rectangles that meet in logical pixels meet in
// device pixels too, with no gap, no overlap and no blurred edge.
QRect deviceRect(const QRect& logical, const QTransform& toDevice);

// Fills a logical rectangle on whole device pixels (deviceRect); a gradient in
// the brush is given in logical pixels.
void fillSharp(QPainter& painter, const QRect& logical, QBrush brush);

// The rectangle from (left, top) to (right, bottom), both corners included:
// the pictures are laid out by their first and last rows and columns.
inline QRect span(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
