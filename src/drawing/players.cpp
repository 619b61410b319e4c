// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two players and the catch pose. All three show the same figure from the
// side, facing the front wall at the right, the basket raised to the top-right
// corner, so the catch pose laid over a player makes him seem to blink darker.

#include "drawing/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize spriteSize(30, 46);
constexpr QSize catchPoseSize(35, 56);

struct Outfit {
    QRgb helmet, skin, shirt, sash, trousers, shoes, basket, outline;
};

constexpr QRgb teal = qRgb(96, 193, 182);
constexpr QRgb white = qRgb(246, 246, 240);
constexpr QRgb wicker = qRgb(214, 170, 96);
constexpr QRgb skin = qRgb(232, 184, 146);
constexpr QRgb ink = qRgb(30, 34, 38);

void line(QPainter& p, QPointF from, QPointF to, QRgb rgb, double penWidth) {
    p.setPen(QPen(QColor(rgb), penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// The long curved basket, from the raised hand up to the top-right corner.
void drawBasket(QPainter& p, const Outfit& o) {
    QPainterPath cesta(QPointF(14.5, 11));
    cesta.cubicTo(18, 14.5, 26, 11, 29.5, 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(o.outline), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cesta);
    p.setPen(QPen(QColor(o.basket), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cesta);
}

void drawLegs(QPainter& p, const Outfit& o) {
    line(p, QPointF(7, 28), QPointF(4.5, 40.5), o.trousers, 4);
    line(p, QPointF(10, 28), QPointF(13, 40.5), o.trousers, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(o.shoes));
    p.drawRoundedRect(QRectF(2, 41, 6, 3.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(11.5, 41, 6, 3.5), 1.5, 1.5);
}

void drawBody(QPainter& p, const Outfit& o) {
    QPainterPath torso(QPointF(4, 15.5));
    torso.lineTo(11.5, 15);
    torso.lineTo(12.5, 27);
    torso.lineTo(4, 27);
    torso.closeSubpath();
    p.setPen(QPen(QColor(o.outline), 0.8));
    p.setBrush(QColor(o.shirt));
    p.drawPath(torso);
    p.fillRect(QRectF(4, 25, 8.8, 3), QColor(o.sash));
    // The free arm hangs forward, the basket arm is raised to catch.
    line(p, QPointF(6.5, 17.5), QPointF(10.5, 23.5), o.shirt, 3);
    line(p, QPointF(10.5, 16.5), QPointF(14, 11.5), o.shirt, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(o.skin));
    p.drawEllipse(QPointF(11, 24), 1.4, 1.4);
}

void drawHead(QPainter& p, const Outfit& o) {
    p.setPen(QPen(QColor(o.outline), 0.8));
    p.setBrush(QColor(o.skin));
    p.drawEllipse(QPointF(8.5, 10), 3.6, 3.8);
    QPainterPath helmet(QPointF(4.6, 10));
    helmet.arcTo(QRectF(4.6, 5.8, 8, 8), 180, -180);
    helmet.lineTo(14, 9.5);
    helmet.lineTo(12.6, 10);
    helmet.closeSubpath();
    p.setBrush(QColor(o.helmet));
    p.drawPath(helmet);
}

void drawFigure(QPainter& p, const Outfit& o) {
    p.setRenderHint(QPainter::Antialiasing);
    drawBasket(p, o);
    drawLegs(p, o);
    drawBody(p, o);
    drawHead(p, o);
}

QImage drawPlayer(const Outfit& o, double ratio) {
    return paintPicture(spriteSize, ratio, teal, [&o](QPainter& p) { drawFigure(p, o); });
}

}  // namespace

QImage drawPlayerSprite(double ratio) {
    const QRgb red = qRgb(185, 75, 86);
    return drawPlayer({qRgb(200, 40, 52), skin, red, qRgb(160, 30, 40), white, ink, wicker, ink}, ratio);
}

QImage drawComputerSprite(double ratio) {
    const QRgb paleBlue = qRgb(165, 188, 190);
    return drawPlayer({qRgb(40, 70, 170), skin, paleBlue, qRgb(40, 70, 170), white, ink, wicker, ink}, ratio);
}

// Larger than the sprite box: only its top-left 33 x 49 pixels show, down to
// the first rows of the dark band.
QImage drawCatchPose(double ratio) {
    return paintPicture(catchPoseSize, ratio, qRgb(107, 155, 131), [](QPainter& p) {
        fillSharp(p, span(0, 41, catchPoseSize.width() - 1, 55), QColor(13, 45, 22));
        const QRgb slate = qRgb(42, 67, 75);
        const QRgb dark = qRgb(24, 28, 32);
        drawFigure(p, {qRgb(120, 40, 34), qRgb(178, 92, 74), slate, dark, qRgb(46, 50, 56), dark,
                       qRgb(120, 92, 52), qRgb(8, 12, 14)});
    });
}
