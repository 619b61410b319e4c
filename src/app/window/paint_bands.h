// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

// Qt's raster painter hands a fill or a copy of 96 device rows or more to
// helper threads and waits for them, which for the small patches a tick
// repaints costs more than the painting itself (a sprite's box is 117 rows
// high in full screen on a 2560 x 1600 screen). So an area is painted in
// bands lower than that, each under a clip of its own. A template: it runs
// on every repaint of the tick, where a std::function would allocate.
template <typename Paint>
void paintInBands(QPainter& painter, const QRect& area, const Paint& paint) {
    constexpr double bandDeviceRows = 64;
    const double ratio = painter.device()->devicePixelRatio();
    // At a fractional ratio a band's edge could fall inside a device row,
    // which both bands would then paint: the area goes whole.
    const int rows =
        std::max(1, ratio == std::floor(ratio) ? static_cast<int>(bandDeviceRows / ratio) : area.height());
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        painter.setClipRect(band);
        paint(band);
    }
}
