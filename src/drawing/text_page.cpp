// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/text_page.h"

#include <QFont>
#include <QPainter>
#include <QTransform>

#include "constants/layout.h"
#include "drawing/pictures.h"

namespace {
using namespace layout::rulesPage;
constexpr int baseline = 12;  // from a cell's top, leaving room for descenders
const QColor ink(255, 255, 85);
}  // namespace

// Each character on whole device pixels, in a face hinted at its device size,
// so that every ratio gets letters as clean as the ones of the smallest page.
QImage drawTextPage(double ratio, const QStringList& lines,
                    const std::function<int(int line, const QString& text)>& lineLeft) {
    return paintPicture({picture.width, picture.height}, ratio, qRgb(0, 0, 0), [&](QPainter& p) {
        const QTransform toDevice = p.transform();
        p.resetTransform();
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
        // Rounded down: a size rounded up lifts the accent of the title's Ó out of its cell.
        font.setPixelSize(static_cast<int>(13 * ratio));
        // Whole pixels only, like the text screens this page recalls.
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
        p.setFont(font);
        p.setPen(ink);

        for (int line = 0; line < lines.size(); ++line) {
            const int left = lineLeft(line, lines[line]);
            const int baselineRow = firstLineTop + line * cellHeight + baseline;
            for (int i = 0; i < lines[line].size(); ++i) {
                const QRect cellBaseline(left + i * cellWidth, baselineRow, 1, 1);
                p.drawText(deviceRect(cellBaseline, toDevice).topLeft(), QString(lines[line][i]));
            }
        }
    });
}
