// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/pictures.h"

#include <QPainter>
#include <QTransform>

#include "drawing/blank_image.h"

// The image takes its ratio only once painted: a painter on an image that
// has one scales behind its transform, and the sharp fills need to see it.
QImage paintPicture(QSize logical, double ratio, QRgb background,
                    const std::function<void(QPainter&)>& paint) {
    QImage image = blankImage(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    image.fill(background);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    paint(painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

QRect deviceRect(const QRect& logical, const QTransform& toDevice) {
    const QPointF topLeft = toDevice.map(QPointF(logical.topLeft()));
    const QPointF pastBottomRight = toDevice.map(QPointF(logical.right() + 1, logical.bottom() + 1));
    return QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
                 QPoint(qRound(pastBottomRight.x()) - 1, qRound(pastBottomRight.y()) - 1));
}

void fillSharp(QPainter& painter, const QRect& logical, QBrush brush) {
    const QTransform toDevice = painter.transform();
    brush.setTransform(brush.transform() * toDevice);
    painter.save();
    painter.resetTransform();
    painter.fillRect(deviceRect(logical, toDevice), brush);
    painter.restore();
}
