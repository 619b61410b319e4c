// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/picture_box.h"

#include <QImage>
#include <QPainter>

#include "app/window/fill_around.h"
#include "app/window/paint_bands.h"

namespace {
// A sprite is a little smaller than its box; the strip it leaves takes the
// colour of the sprite's own background so that the box reads as one picture.
QColor marginColour(const QPixmap& picture, QColor plain) {
    if (picture.isNull()) return plain;
    return picture.toImage().pixelColor(picture.width() - 1, picture.height() - 1);
}
}  // namespace

PictureBox::PictureBox(layout::Picture picture, QColor plain, QWidget* parent)
    : QWidget(parent), picture_(picture), plain_(plain) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setFactor(double factor) {
    factor_ = factor;
    update();
}

// The box is repainted whenever it moves, every tick in play.
void PictureBox::paintEvent(QPaintEvent*) {
    const QPixmap& picture = picture_.at(devicePixelRatio(), factor_);
    if (!margin_) margin_ = marginColour(picture, plain_);
    QPainter painter(this);
    paintInBands(painter, rect(), [&](const QRect& band) {
        fillAroundPicture(painter, band, picture, *margin_);
        if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
    });
}
