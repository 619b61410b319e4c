// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

#include "app/window/scaled_picture.h"
#include "app/window/screen_fit.h"
#include "rules/layout.h"

class QPainter;

// A label, the image or the ball: drawn by the window itself on its surface,
// beneath every child window.
struct PaintedItem {
    explicit PaintedItem(const layout::ControlLayout& entry);

    // Paints the item where `fit` puts it in the window.
    void paint(QPainter& painter, const ScreenFit& fit);

    const layout::ControlLayout* entry;
    QRect rect;  // in the layout's pixels
    QString caption;
    bool visible;
    ScaledPicture picture;
    QPixmap ball;  // the ball's circle, as drawn for the display's scale and the factor
    double ballFactor = 1;
};
