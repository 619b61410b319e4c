// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/painted_item.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <utility>

#include "app/window/qt_layout.h"
#include "app/window/text_fit.h"

namespace {

// A label's box is fixed: its text wraps at the box's width and is cut at its edges.
void paintLabel(QPainter& painter, const layout::ControlLayout& entry, const QRect& box,
                const QString& caption, const QFont& font) {
    if (entry.background) painter.fillRect(box, toColour(*entry.background));
    painter.setFont(font);
    painter.setPen(toColour(entry.textColour.value_or(layout::black)));
    const Qt::Alignment across = entry.align == layout::Align::centre ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(box, static_cast<int>(across | Qt::AlignTop) | Qt::TextWordWrap, caption);
}

void paintImage(QPainter& painter, const layout::ControlLayout& entry, const QRect& box,
                const QPixmap& picture) {
    if (picture.isNull())
        painter.fillRect(box, toColour(entry.background.value_or(layout::black)));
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

// Where the ball's square goes, from the top left of the ball's box.
constexpr QPoint ballCorner(layout::ballInset - ballMargin, -ballMargin);

}  // namespace

PaintedItem::PaintedItem(const layout::ControlLayout& entry)
    : entry_(&entry),
      place_(pixelRect(entry.place)),
      caption_(withSpeedBounds(shownText(entry.text), entry.speedBounds)),
      visible_(entry.visibleAtStart),
      picture_(entry.picture) {}

bool PaintedItem::setCaption(const QString& caption) { return std::exchange(caption_, caption) != caption; }

bool PaintedItem::setVisible(bool visible) { return std::exchange(visible_, visible) != visible; }

QFont PaintedItem::font(const ScreenFit& fit) const {
    const QRect box = fit.toWindow(place_);
    return fittedFont(fit, entry_->font, [&](const QFont& font) { return labelFits(box, font, caption_); });
}

void PaintedItem::paint(QPainter& painter, const ScreenFit& fit) {
    const QRect box = fit.toWindow(place_);
    const double ratio = painter.device()->devicePixelRatio();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    switch (entry_->kind) {
    case layout::Kind::label: paintLabel(painter, *entry_, box, caption_, font(fit)); break;
    // The picture is drawn the first time it shows, for the display it shows on.
    case layout::Kind::image:
        paintImage(painter, *entry_, box, picture_.at(ratio, fit.factor(), caption_));
        break;
    default:
        painter.drawPixmap(fit.toWindow(place_.topLeft() + ballCorner), ball(ratio, fit.factor()));
        break;
    }
    painter.restore();
}

// The ball is drawn once for the display and then copied: at 2x its outline
// is two device pixels wide, which Qt strokes as a path, too dear for every tick.
const QPixmap& PaintedItem::ball(double ratio, double factor) {
    if (ball_.isNull() || ball_.devicePixelRatio() != ratio || ballFactor_ != factor) {
        ball_ = drawBall(*entry_, ratio, factor);
        ballFactor_ = factor;
    }
    return ball_;
}
