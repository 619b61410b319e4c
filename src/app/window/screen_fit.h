// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "constants/layout.h"

// Where the game's fixed layout stands in a window of any size: scaled by one
// factor, the largest that fits, and centred, with bars where the window's
// proportions differ from the game's. In a window of the game's own size the
// factor is 1 and the game stands at the corner, pixel for pixel.
class ScreenFit {
public:
    ScreenFit() = default;
    static ScreenFit forWindow(QSize window);

    double factor() const { return factor_; }
    // The game's client area in the window's pixels.
    QRect gameArea() const;
    // A rectangle of the layout in the window's pixels: each edge goes to the
    // nearest pixel, so that rectangles that meet in the layout still meet.
    QRect toWindow(const QRect& layout) const;
    QPoint toWindow(QPoint layout) const;
    // The layout's font, its size scaled with the game.
    QFont font(layout::Font font) const;

private:
    ScreenFit(double factor, QPoint origin) : factor_(factor), origin_(origin) {}
    int scaled(int layout) const;

    double factor_ = 1;
    QPoint origin_;
};
