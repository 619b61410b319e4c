// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon: the hall in miniature, in shades of green. It is laid out
// in fractions of its size so that one drawing serves every icon size.

#include "drawing/pictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

int at(double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); }

}  // namespace

void paintIcon(QPainter& p, int size) {
    auto band = [&](double left, double top, double right, double bottom, QRgb rgb) {
        p.fillRect(
            QRect(QPoint(at(left, size), at(top, size)), QPoint(at(right, size) - 1, at(bottom, size) - 1)),
            QColor(rgb));
    };
    band(0, 0, 1, 0.34, qRgb(10, 40, 20));              // the ceiling
    band(0, 0.34, 1, 0.80, qRgb(38, 128, 68));          // the wall
    band(0.16, 0.44, 0.46, 0.74, qRgb(150, 222, 140));  // a lit patch left of the centre
    band(0, 0.80, 1, 0.84, qRgb(22, 82, 42));           // the wall foot
    band(0, 0.84, 1, 0.94, qRgb(176, 232, 52));         // the lime-green floor stripe
    band(0, 0.94, 1, 1, qRgb(28, 96, 50));

    // Two rows of lamps under the ceiling.
    const int lamp = std::max(1, size / 16);
    for (double y : {0.10, 0.22})
        for (double x = y < 0.2 ? 0.1 : 0.2; x < 0.95; x += 0.2)
            p.fillRect(at(x, size), at(y, size), lamp, lamp, QColor(240, 255, 200));

    // The ball in flight, right of the centre.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(0.68 * size, 0.56 * size), 0.08 * size, 0.08 * size);
}

QImage drawIcon(int size) {
    QImage icon(size, size, QImage::Format_RGB32);
    QPainter p(&icon);
    paintIcon(p, size);
    return icon;
}
