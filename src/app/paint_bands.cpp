// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/paint_bands.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace {
constexpr double bandDeviceRows = 64;
}  // namespace

void paintInBands(QPainter& painter, const QRect& area, const std::function<void(const QRect& band)>& paint) {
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
