// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the icon set that is installed for the desktop: the game's icon as a
// PNG at each size asked for, and as a scalable SVG, from the same drawing the
// game uses for its window icon. The build runs it:
//
//   fronton-draw-icons FOLDER SIZE...
//
// writes FOLDER/fronton-SIZE.png for each SIZE and FOLDER/fronton.svg.

#include "drawing/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The SVG's own drawing size; it scales to any other.
constexpr int svgSize = 256;

bool writeSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(svgSize, svgSize));
    svg.setViewBox(QRect(0, 0, svgSize, svgSize));
    svg.setTitle(QStringLiteral("Frontón"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paintIcon(painter, svgSize);
    return painter.end();
}

int size(const char* text) {
    bool ok = false;
    const int value = QByteArray(text).toInt(&ok);
    return ok && value >= 16 && value <= 1024 ? value : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing needs a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int pixels = size(argv[i]);
        if (pixels == 0) {
            std::fprintf(stderr, "not an icon size from 16 to 1024: %s\n", argv[i]);
            return 2;
        }
        const QString path = folder.filePath(QStringLiteral("fronton-%1.png").arg(pixels));
        if (!drawIcon(pixels).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!writeSvg(folder.filePath(QStringLiteral("fronton.svg")))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath("fronton.svg")));
        return 1;
    }
    return 0;
}
