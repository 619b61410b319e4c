// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The court behind the whole window: the hall above, the playing wall, the
// floor, the wood, the front wall at the right and the back line at the left.
// The screen line, the pads, the wood and the front and back lines stand where
// the rally rules judge the ball, worked out from the court's limits; restyle
// the rest freely. Rows and columns are logical pixels: fillSharp puts their
// edges on whole device pixels at any display ratio.

#include "drawing/game_font.h"
#include "drawing/pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "constants/court.h"
#include "constants/layout.h"

namespace {

constexpr int width = layout::courtWidth, height = layout::courtHeight;

// The row and the column where the ball's top left corner stands at a limit.
int rowAt(double y) { return layout::logicalToPixels(0, y).y; }
int columnAt(double x) { return layout::logicalToPixels(x, 0).x; }
// The ball shows as a circle this high and wide, this far right of its left.
constexpr int ballSize = layout::ballDiameter, ballLeft = layout::ballInset;

namespace row {
const int screenLine = rowAt(court::screenLine);  // a ball whose top rises above it hit the screen
const int hallBottom = screenLine - 1;
const int wallTop = screenLine + 1;
const int upperPadBottom =
    rowAt(court::padTop) - 1;  // a ball whose top reaches it at the front wall hit the pad
constexpr int wallBottom = 500;
constexpr int wallFoot = 501;
constexpr int floorTop = 502;
// A ball whose bottom reaches these went past the limit below the pads, or the wood's.
const int lowerPadTop = rowAt(court::padBottom) + ballSize;
const int woodTop = rowAt(court::woodLine) + ballSize;
const int floorBottom = woodTop - 1;
constexpr int last = height - 1;
constexpr int frontLineTop = 136;
constexpr int backLineTop = 71;
constexpr int ceilingBottom = 110;
constexpr int postTop = 455;
}  // namespace row

namespace column {
const int backLineRight = columnAt(court::backLine);  // a ball whose left is in the back line passed it
constexpr int courtRight = 943;                       // last column of the wall band and the floor
constexpr int frontEdge = 944;
constexpr int frontWallLeft = 945;
// The ball's right edge stops here at the front wall.
const int frontLine = columnAt(court::frontWall) + ballLeft + ballSize;
const int frontWallRight = frontLine - 1;
constexpr int last = width - 1;
constexpr std::array posts{77, 148, 214, 291, 366, 437, 506, 577, 639, 704, 762, 822, 880};
constexpr std::array crownedPosts{214, 506, 704};
constexpr int titleCentre = 500, emblemCentre = 460;
}  // namespace column

namespace colour {
constexpr QRgb line = qRgb(18, 26, 23);
constexpr QRgb ceilingTop = qRgb(5, 20, 11), ceilingBottom = qRgb(12, 44, 24);
constexpr QRgb hallWallTop = qRgb(30, 94, 52), hallWallBottom = qRgb(16, 62, 34);
constexpr QRgb lamp = qRgb(255, 250, 205);
constexpr QRgb lettering = qRgb(170, 240, 150), letteringFill = qRgb(28, 86, 46);
constexpr QRgb wallTop = qRgb(122, 208, 200), wallMiddle = qRgb(92, 181, 172),
               wallBottom = qRgb(70, 151, 138);
constexpr QRgb post = qRgb(208, 240, 234), postShadow = qRgb(52, 118, 108);
constexpr QRgb floor = qRgb(199, 241, 236);
constexpr QRgb wood = qRgb(177, 172, 130), woodGrain = qRgb(166, 160, 119);
constexpr QRgb frontWall = qRgb(88, 175, 165);
constexpr QRgb pad = qRgb(237, 130, 119);
constexpr QRgb orange = qRgb(245, 145, 40), darkRed = qRgb(150, 28, 36), blue = qRgb(45, 95, 215),
               lime = qRgb(170, 225, 45);
constexpr QRgb emblemLetterFill = qRgb(18, 40, 96);
}  // namespace colour

QColor withAlpha(QRgb rgb, int alpha) {
    QColor c(rgb);
    c.setAlpha(alpha);
    return c;
}

void fillVertical(QPainter& p, const QRect& band, std::initializer_list<QRgb> stops) {
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    const double last = static_cast<double>(stops.size() - 1);
    int i = 0;
    for (QRgb stop : stops) gradient.setColorAt(i++ / last, QColor(stop));
    fillSharp(p, band, gradient);
}

// Keeps the drawing inside a logical rectangle taken on whole device pixels.
void clipSharp(QPainter& p, const QRect& logical) {
    const QTransform toDevice = p.transform();
    p.resetTransform();
    p.setClipRect(deviceRect(logical, toDevice));
    p.setTransform(toDevice);
}

// Rows of small lamps under the ceiling, sparser and larger towards the court
// to give the hall some depth.
void drawCeiling(QPainter& p) {
    fillVertical(p, span(0, 0, column::last, row::ceilingBottom),
                 {colour::ceilingTop, colour::ceilingBottom});
    struct LampRow {
        int y, spacing;
        double radius;
    };
    constexpr std::array rows{LampRow{7, 21, 0.9},  LampRow{19, 25, 1.1}, LampRow{33, 30, 1.4},
                              LampRow{50, 36, 1.7}, LampRow{70, 43, 2.0}, LampRow{93, 51, 2.4}};
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [y, spacing, radius] = rows[i];
        for (int x = static_cast<int>(i % 2) * spacing / 2 + 6; x < width; x += spacing) {
            QRadialGradient glow(QPointF(x, y), radius * 4);
            glow.setColorAt(0, withAlpha(colour::lamp, 150));
            glow.setColorAt(1, withAlpha(colour::lamp, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, y), radius * 4, radius * 4);
            p.setBrush(QColor(colour::lamp));
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

// The hall's back wall, lit from above by spotlights in pale vertical streaks.
void drawHallWall(QPainter& p) {
    fillVertical(p, span(0, row::ceilingBottom, column::last, row::hallBottom),
                 {colour::hallWallTop, colour::hallWallBottom});
    p.setPen(Qt::NoPen);
    for (int x = 55; x < width; x += 126) {
        QPainterPath beam;
        beam.moveTo(x - 6, row::ceilingBottom);
        beam.lineTo(x + 6, row::ceilingBottom);
        beam.lineTo(x + 34, row::hallBottom + 1);
        beam.lineTo(x - 34, row::hallBottom + 1);
        beam.closeSubpath();
        QLinearGradient light(0, row::ceilingBottom, 0, row::hallBottom);
        light.setColorAt(0, QColor(200, 255, 200, 95));
        light.setColorAt(1, QColor(200, 255, 200, 0));
        p.setBrush(light);
        p.drawPath(beam);
        p.setBrush(QColor(colour::lamp));
        p.drawEllipse(QPointF(x, row::ceilingBottom - 2), 7, 3);
    }
}

// Bold, in the very face of the window's own captions: a face of its own
// would cost the game another font file in memory.
QFont lettering(int pixelSize) { return gameFont(pixelSize, true); }

void drawOutlinedText(QPainter& p, const QString& text, const QFont& font, int centreX, int baseline,
                      QRgb outline, QRgb fill, double outlineWidth) {
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    letters.translate(centreX - letters.boundingRect().center().x(), baseline);
    p.setPen(QPen(QColor(outline), outlineWidth));
    p.setBrush(QColor(fill));
    p.drawPath(letters);
}

void drawTitle(QPainter& p) {
    drawOutlinedText(p, QStringLiteral("FRONTÓN"), lettering(50), column::titleCentre, 60, colour::lettering,
                     colour::letteringFill, 2.5);
    drawOutlinedText(p, QCoreApplication::translate("Court", "A jai alai game"), lettering(19),
                     column::titleCentre, 84, colour::lettering, colour::letteringFill, 1.2);
}

// A basket seen flat: a curved stroke that widens from the handle towards the
// scoop and narrows again at its lip.
QPainterPath basket(const QPainterPath& spine, double handleWidth, double scoopWidth) {
    constexpr int steps = 48;
    QPolygonF outline;
    QPolygonF otherSide;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double half = (handleWidth + (scoopWidth - handleWidth) * std::sin(M_PI * t * t)) / 2;
        const double angle = qDegreesToRadians(spine.angleAtPercent(t));
        const QPointF normal(std::sin(angle) * half, std::cos(angle) * half);
        outline << spine.pointAtPercent(t) + normal;
        otherSide.prepend(spine.pointAtPercent(t) - normal);
    }
    QPainterPath shape;
    shape.addPolygon(outline + otherSide);
    shape.closeSubpath();
    return shape;
}

// The two crossed baskets, worked out once: they do not depend on the scale,
// and measuring their curves point by point costs more than drawing them.
const std::array<QPainterPath, 2>& crossedBaskets() {
    static const std::array<QPainterPath, 2> baskets = [] {
        const int c = column::emblemCentre;
        QPainterPath leftSpine(QPointF(c - 150, 256));
        leftSpine.cubicTo(c - 120, 150, c + 20, 100, c + 120, 168);
        QPainterPath rightSpine(QPointF(c + 150, 256));
        rightSpine.cubicTo(c + 120, 150, c - 20, 100, c - 120, 168);
        return std::array{basket(leftSpine, 6, 30), basket(rightSpine, 6, 30)};
    }();
    return baskets;
}

// Two crossed baskets with the ball between them, a swoosh of the ball's
// flight underneath, and the sport's name.
void drawEmblem(QPainter& p) {
    const int c = column::emblemCentre;
    auto fill = [&p](const QPainterPath& shape, QRgb rgb) {
        p.setPen(QPen(QColor(colour::line), 2.5));
        p.setBrush(QColor(rgb));
        p.drawPath(shape);
    };
    auto stroke = [&p](const QPainterPath& path, QRgb rgb, double penWidth) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(rgb), penWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    };
    auto dot = [&p](QPointF at, QRgb rgb, double radius) {
        p.setPen(QPen(QColor(colour::line), 1.5));
        p.setBrush(QColor(rgb));
        p.drawEllipse(at, radius, radius);
    };

    const auto& [leftBasket, rightBasket] = crossedBaskets();
    fill(leftBasket, colour::orange);
    fill(rightBasket, colour::darkRed);

    QPainterPath flight(QPointF(c - 165, 238));
    flight.quadTo(c, 292, c + 165, 238);
    stroke(flight, colour::blue, 8);
    QPainterPath trail(QPointF(c - 125, 220));
    trail.quadTo(c, 260, c + 125, 220);
    stroke(trail, colour::lime, 5);

    dot(QPointF(c, 190), qRgb(250, 250, 245), 14);
    for (const auto& [at, rgb] :
         {std::pair{QPointF(c - 165, 238), colour::blue}, std::pair{QPointF(c + 165, 238), colour::blue},
          std::pair{QPointF(c - 125, 220), colour::lime}, std::pair{QPointF(c + 125, 220), colour::lime},
          std::pair{QPointF(c, 265), colour::orange}})
        dot(at, rgb, 7);

    drawOutlinedText(p, QStringLiteral("JAI ALAI"), lettering(38), c, 314, colour::blue,
                     colour::emblemLetterFill, 2.5);
}

void drawHall(QPainter& p) {
    p.save();
    clipSharp(p, span(0, 0, column::last, row::hallBottom));
    drawCeiling(p);
    drawHallWall(p);
    drawTitle(p);
    drawEmblem(p);
    p.restore();
}

// The playing wall, with its row of thin posts standing on the wall foot.
void drawWallBand(QPainter& p) {
    fillVertical(p, span(0, row::wallTop, column::courtRight, row::wallBottom),
                 {colour::wallTop, colour::wallMiddle, colour::wallBottom});
    for (int x : column::posts) {
        fillSharp(p, span(x - 1, row::postTop, x + 1, row::wallBottom), QColor(colour::post));
        fillSharp(p, span(x + 2, row::postTop + 2, x + 2, row::wallBottom), QColor(colour::postShadow));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int x : column::crownedPosts) {
        const QPointF centre(x + 0.5, row::postTop - 6);
        p.setPen(QPen(QColor(colour::postShadow), 1));
        p.setBrush(QColor(colour::post));
        p.drawEllipse(centre, 6, 6);
        p.setBrush(QColor(colour::pad));
        p.drawEllipse(centre, 3, 3);
    }
    p.restore();
}

void drawWood(QPainter& p) {
    fillSharp(p, span(0, row::woodTop, column::last, row::last), QColor(colour::wood));
    for (int y = row::woodTop + 6; y < row::last; y += 9)
        fillSharp(p, span(0, y, column::last, y), QColor(colour::woodGrain));
}

// The front wall the ball is thrown at, with its two out-of-bounds pads.
void drawFrontWall(QPainter& p) {
    fillSharp(p, span(column::frontEdge, row::wallTop, column::frontWallRight, row::floorBottom),
              QColor(colour::frontWall));
    fillSharp(p, span(column::frontEdge, row::wallTop, column::frontEdge, row::wallFoot),
              QColor(colour::line));
    fillSharp(p, span(column::frontWallLeft, row::wallTop, column::frontWallRight, row::upperPadBottom),
              QColor(colour::pad));
    fillSharp(p, span(column::frontWallLeft, row::lowerPadTop, column::frontWallRight, row::floorBottom),
              QColor(colour::pad));
    fillSharp(p, span(column::frontLine, row::frontLineTop, column::frontLine, row::floorBottom),
              QColor(colour::line));
}

void drawCourtLines(QPainter& p) {
    fillSharp(p, span(0, row::screenLine, column::last, row::screenLine), QColor(colour::line));
    fillSharp(p, span(0, row::wallFoot, column::courtRight, row::wallFoot), QColor(colour::line));
    fillSharp(p, span(0, row::backLineTop, column::backLineRight, row::last), QColor(colour::line));
}

}  // namespace

QImage drawCourt(double ratio) {
    return paintPicture({width, height}, ratio, colour::floor, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        drawHall(p);
        p.setRenderHint(QPainter::Antialiasing, false);
        drawWallBand(p);
        fillSharp(p, span(0, row::floorTop, column::courtRight, row::floorBottom), QColor(colour::floor));
        drawWood(p);
        drawFrontWall(p);
        drawCourtLines(p);
    });
}
