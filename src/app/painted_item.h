#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

#include "app/scaled_picture.h"
#include "layout/layout.h"

class QPainter;

// A label, the image or the ball: drawn by the window itself on its surface,
// beneath every child window.
struct PaintedItem {
    explicit PaintedItem(const layout::ControlLayout& entry);

    void paint(QPainter& painter);

    const layout::ControlLayout* entry;
    QRect rect;
    QString caption;
    bool visible;
    ScaledPicture picture;
    QPixmap ball;  // the ball's circle, as drawn for the display's scale
};
