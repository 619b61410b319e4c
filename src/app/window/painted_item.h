// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include "app/window/scaled_picture.h"
#include "app/window/screen_fit.h"
#include "constants/layout.h"

class QPainter;

// A label, the image or the ball: drawn by the window itself on its surface,
// beneath every child window. The window places, captions and shows it; the
// pictures it paints with are its own.
class PaintedItem {
public:
    explicit PaintedItem(const layout::ControlLayout& entry);

    Control control() const { return entry_->control; }
    // In the layout's pixels.
    const QRect& place() const { return place_; }
    void moveTo(QPoint topLeft) { place_.moveTo(topLeft); }
    const QString& caption() const { return caption_; }
    bool visible() const { return visible_; }
    // Each says whether the item changed.
    bool setCaption(const QString& caption);
    bool setVisible(bool visible);

    // A label's caption's font where `fit` puts it: the layout's, fitted to its box.
    QFont font(const ScreenFit& fit) const;
    // Paints the item where `fit` puts it in the window.
    void paint(QPainter& painter, const ScreenFit& fit);

private:
    const QPixmap& ball(double ratio, double factor);

    const layout::ControlLayout* entry_;
    QRect place_;
    QString caption_;
    bool visible_;
    ScaledPicture picture_;
    QPixmap ball_;  // the ball's circle, as drawn for the display's scale and the factor
    double ballFactor_ = 1;
};
