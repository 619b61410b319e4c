// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/fill_around.h"

#include <QPainter>
#include <QPixmap>
#include <QRegion>

void fillAroundPicture(QPainter& painter, const QRect& area, const QPixmap& picture, const QColor& colour) {
    // Whole logical pixels only: at fractional scales a picture's last device
    // row may cover half a logical pixel, which is then filled and painted over.
    const QSizeF size = picture.deviceIndependentSize();
    fillAround(painter, area, QRect(0, 0, static_cast<int>(size.width()), static_cast<int>(size.height())),
               colour);
}

// Most patches a tick repaints lie wholly on the court: no region to work out.
void fillAround(QPainter& painter, const QRect& area, const QRect& covered, const QColor& colour) {
    if (covered.contains(area)) return;
    for (const QRect& strip : QRegion(area).subtracted(covered)) painter.fillRect(strip, colour);
}
