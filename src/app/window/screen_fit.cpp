// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "app/window/qt_layout.h"

// The smaller of the two ratios fits both ways: a window twice the game's width and three times
// its height gets factor 2, with bars above and below.
ScreenFit ScreenFit::forWindow(QSize window) {
    const double factor = std::min(static_cast<double>(window.width()) / layout::clientWidth,
                                   static_cast<double>(window.height()) / layout::clientHeight);
    // A window with no width or height gets the default fit: factor 1 at the corner.
    if (factor <= 0) return {};
    // A fit at the origin measures the scaled game; the leftover is halved, any odd pixel going
    // right or below.
    const ScreenFit fit(factor, {});
    const QSize game = fit.gameArea().size();
    return {factor, QPoint((window.width() - game.width()) / 2, (window.height() - game.height()) / 2)};
}

int ScreenFit::scaled(int layout) const { return static_cast<int>(std::lround(layout * factor_)); }

QRect ScreenFit::gameArea() const { return toWindow(QRect(0, 0, layout::clientWidth, layout::clientHeight)); }

QRect ScreenFit::toWindow(const QRect& layout) const {
    const QPoint topLeft = toWindow(layout.topLeft());
    // Both corners are rounded, not the width: at factor 1.5, x 1 and width 1 give edges 2 and 3,
    // width 1, where rounding 1.5 alone would give 2.
    const QPoint end = toWindow(layout.topLeft() + QPoint(layout.width(), layout.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPoint ScreenFit::toWindow(QPoint layout) const {
    return origin_ + QPoint(scaled(layout.x()), scaled(layout.y()));
}

QFont ScreenFit::font(layout::Font font) const {
    QFont qfont = uiFont(font);
    // A tiny factor could round the size to 0; one pixel is the least.
    qfont.setPixelSize(std::max(1, scaled(qfont.pixelSize())));
    return qfont;
}
