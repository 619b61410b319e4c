#include "app/picture_box.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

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

// The box moves every tick, so only the strips the picture leaves are
// filled: filling the whole box first would paint it twice.
void PictureBox::paintEvent(QPaintEvent*) {
    const QPixmap& picture = picture_.at(devicePixelRatio());
    if (!margin_) margin_ = marginColour(picture, plain_);
    const QRect drawn(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    QPainter painter(this);
    for (const QRect& strip : QRegion(rect()).subtracted(drawn)) painter.fillRect(strip, *margin_);
    if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
}
