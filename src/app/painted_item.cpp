#include "app/painted_item.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "app/qt_layout.h"

namespace {

// A label's box is fixed: its text wraps at the box's width and is cut at its edges.
void paintLabel(QPainter& painter, const PaintedItem& item) {
    const layout::ControlLayout& entry = *item.entry;
    if (entry.background) painter.fillRect(item.rect, toColour(*entry.background));
    painter.setFont(uiFont(entry.font));
    painter.setPen(toColour(entry.textColour.value_or(layout::black)));
    const Qt::Alignment across = entry.align == layout::Align::centre ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(item.rect, static_cast<int>(across | Qt::AlignTop) | Qt::TextWordWrap, item.caption);
}

// The picture is drawn the first time it shows, for the display it shows on.
void paintImage(QPainter& painter, PaintedItem& item) {
    const QPixmap& picture = item.picture.at(painter.device()->devicePixelRatio());
    if (picture.isNull())
        painter.fillRect(item.rect, toColour(item.entry->background.value_or(layout::black)));
    else
        painter.drawPixmap(item.rect.topLeft(), picture);
}

// A filled circle with a one-pixel outline, on a transparent square one
// pixel wider on every side: the outline's pen reaches past the circle's
// rectangle at scales above 1.
constexpr int ballMargin = 1;

QPixmap drawBall(const layout::ControlLayout& entry, double ratio) {
    const int side = static_cast<int>(std::ceil((layout::ballDiameter + 2 * ballMargin) * ratio));
    QPixmap ball(side, side);
    ball.setDevicePixelRatio(ratio);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setPen(toColour(entry.textColour.value_or(layout::black)));
    painter.setBrush(toColour(entry.background.value_or(layout::white)));
    // With a one-pixel pen the outline covers one pixel more than the rectangle.
    painter.drawEllipse(ballMargin, ballMargin, layout::ballDiameter - 1, layout::ballDiameter - 1);
    return ball;
}

// The ball is drawn once for the display and then copied: at 2x its outline
// is two device pixels wide, which Qt strokes as a path, too dear for every tick.
void paintBall(QPainter& painter, PaintedItem& item) {
    const double ratio = painter.device()->devicePixelRatio();
    if (item.ball.isNull() || item.ball.devicePixelRatio() != ratio) item.ball = drawBall(*item.entry, ratio);
    painter.drawPixmap(item.rect.left() + layout::ballInset - ballMargin, item.rect.top() - ballMargin, item.ball);
}

}  // namespace

PaintedItem::PaintedItem(const layout::ControlLayout& layoutEntry)
    : entry(&layoutEntry),
      rect(pixelRect(layoutEntry.place)),
      caption(shownText(layoutEntry.text)),
      visible(layoutEntry.visibleAtStart),
      picture(layoutEntry.picture) {}

void PaintedItem::paint(QPainter& painter) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    switch (entry->kind) {
    case layout::Kind::label: paintLabel(painter, *this); break;
    case layout::Kind::image: paintImage(painter, *this); break;
    default: paintBall(painter, *this); break;
    }
    painter.restore();
}
