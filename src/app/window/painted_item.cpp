// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/painted_item.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "app/window/qt_layout.h"

namespace {

// A label's box is fixed: its text wraps at the box's width and is cut at its edges.
void paintLabel(QPainter& painter, const PaintedItem& item, const ScreenFit& fit) {
    const layout::ControlLayout& entry = *item.entry;
    const QRect box = fit.toWindow(item.rect);
    if (entry.background) painter.fillRect(box, toColour(*entry.background));
    painter.setFont(fit.font(entry.font));
    painter.setPen(toColour(entry.textColour.value_or(layout::black)));
    const Qt::Alignment across = entry.align == layout::Align::centre ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(box, static_cast<int>(across | Qt::AlignTop) | Qt::TextWordWrap, item.caption);
}

// The picture is drawn the first time it shows, for the display it shows on.
void paintImage(QPainter& painter, PaintedItem& item, const ScreenFit& fit) {
    const QPixmap& picture = item.picture.at(painter.device()->devicePixelRatio(), fit.factor());
    const QRect box = fit.toWindow(item.rect);
    if (picture.isNull())
        painter.fillRect(box, toColour(item.entry->background.value_or(layout::black)));
    else
        painter.drawPixmap(box.topLeft(), picture);
}

// A filled circle with a one-pixel outline, on a transparent square one
// pixel wider on every side: the outline's pen reaches past the circle's
// rectangle at scales above 1.
constexpr int ballMargin = 1;

QPixmap drawBall(const layout::ControlLayout& entry, double ratio, double factor) {
    const int side = static_cast<int>(std::ceil((layout::ballDiameter + 2 * ballMargin) * ratio * factor));
    QPixmap ball(side, side);
    ball.setDevicePixelRatio(ratio * factor);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setPen(toColour(entry.textColour.value_or(layout::black)));
    painter.setBrush(toColour(entry.background.value_or(layout::white)));
    // With a one-pixel pen the outline covers one pixel more than the rectangle.
    painter.drawEllipse(ballMargin, ballMargin, layout::ballDiameter - 1, layout::ballDiameter - 1);
    painter.end();
    // Shown at the factor times its size, one pixel to one device pixel.
    ball.setDevicePixelRatio(ratio);
    return ball;
}

// The ball is drawn once for the display and then copied: at 2x its outline
// is two device pixels wide, which Qt strokes as a path, too dear for every tick.
void paintBall(QPainter& painter, PaintedItem& item, const ScreenFit& fit) {
    const double ratio = painter.device()->devicePixelRatio();
    if (item.ball.isNull() || item.ball.devicePixelRatio() != ratio || item.ballFactor != fit.factor()) {
        item.ball = drawBall(*item.entry, ratio, fit.factor());
        item.ballFactor = fit.factor();
    }
    painter.drawPixmap(
        fit.toWindow(item.rect.topLeft() + QPoint(layout::ballInset - ballMargin, -ballMargin)), item.ball);
}

}  // namespace

PaintedItem::PaintedItem(const layout::ControlLayout& layoutEntry)
    : entry(&layoutEntry),
      rect(pixelRect(layoutEntry.place)),
      caption(withSpeedBounds(shownText(layoutEntry.text), layoutEntry.speedBounds)),
      visible(layoutEntry.visibleAtStart),
      picture(layoutEntry.picture) {}

void PaintedItem::paint(QPainter& painter, const ScreenFit& fit) {
    painter.save();
    painter.setClipRect(fit.toWindow(rect), Qt::IntersectClip);
    switch (entry->kind) {
    case layout::Kind::label: paintLabel(painter, *this, fit); break;
    case layout::Kind::image: paintImage(painter, *this, fit); break;
    default: paintBall(painter, *this, fit); break;
    }
    painter.restore();
}
