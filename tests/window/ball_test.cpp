// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include "app/window/game_window.h"

namespace {

// One case: a logical position given to move, and the top-left pixel the control should land on.
struct Move {
    Control control;
    double left, top;
    QPoint pixels;
};

// x / 15 and y × 0.054, to the nearest pixel.
const Move moves[] = {
    {Control::ball, 5000, 9000, {333, 486}},
    {Control::ball, 2700, 10400, {180, 562}},
    {Control::ball, 14775, 5980, {985, 323}},
    {Control::playerSprite, 2200, 10700, {147, 578}},
    {Control::computerSprite, 11500, 7100, {767, 383}},
    {Control::playerCatchPose, 720, 148.15, {48, 8}},
};

// Only the top-left pixel is checked; the size is kept from before the move. For example, 5000 /
// 15 = 333.3 gives 333 and 9000 × 0.054 = 486 gives 486, while 10400 × 0.054 = 561.6 rounds to
// 562.
TEST(LogicalUnits, MoveTurnsThemIntoPixels) {
    GameWindow window;
    for (const Move& move : moves) {
        SCOPED_TRACE(std::string(layout::entry(move.control).name));
        const QSize size = window.pixelPlace(move.control).size();
        window.move(move.control, move.left, move.top);
        EXPECT_EQ(window.pixelPlace(move.control), QRect(move.pixels, size));
    }
}

// The ball: an 11-pixel white disc with a black rim, 3 pixels in from its Left;
// around it the court shows through.
TEST(Ball, IsDrawnAtThePixelsOfItsPosition) {
    // With the ball first at (0, 0), the before image shows the court where the ball will go, so
    // the later pixels around it can be compared with plain court.
    GameWindow window;
    window.move(Control::ball, 0, 0);
    const QImage before = window.grab().toImage();
    window.move(Control::ball, 5000, 9000);  // pixel (333, 486)
    const QImage after = window.grab().toImage();

    // The disc starts at 333 + 3 = 336 and spans 11 pixels to 346, with its middle at (341, 491).
    const int left = 333 + 3, top = 486, right = left + 10, bottom = top + 10, middleX = left + 5,
              middleY = top + 5;
    EXPECT_EQ(after.pixelColor(middleX, middleY), QColor(Qt::white));
    EXPECT_EQ(after.pixelColor(middleX - 3, middleY + 2), QColor(Qt::white));
    for (const QPoint rim :
         {QPoint(left, middleY), QPoint(right, middleY), QPoint(middleX, top), QPoint(middleX, bottom)})
        EXPECT_EQ(after.pixelColor(rim), QColor(Qt::black)) << rim.x() << "," << rim.y();
    // The square's corners lie outside the round disc. Pixel 333 is the control's own left edge, 3
    // pixels before the disc. Each of these must equal the before image.
    for (const QPoint outside :
         {QPoint(left, top), QPoint(right, bottom), QPoint(left - 1, middleY), QPoint(333, middleY),
          QPoint(right + 1, middleY), QPoint(middleX, bottom + 1)})
        EXPECT_EQ(after.pixelColor(outside), before.pixelColor(outside)) << outside.x() << "," << outside.y();
}

// The ball moves every tick, so a move repaints its old and new places only.
class PaintRecorder final : public QObject {
public:
    // Returning false lets the window still paint; regions from every paint event are added
    // together.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

TEST(Ball, AMoveRepaintsOnlyItsOldAndNewPlaces) {
    GameWindow window;
    PaintRecorder recorder;
    window.installEventFilter(&recorder);
    window.show();
    // The first full paint of a newly shown window is waited for and then cleared, so only the
    // move's repaint is counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    recorder.painted = QRegion();

    const QRect from = window.pixelPlace(Control::ball);
    window.move(Control::ball, 5000, 9000);
    const QRect to = window.pixelPlace(Control::ball);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));

    // Nothing may be repainted outside the two places, and both must be repainted.
    EXPECT_TRUE((recorder.painted - QRegion(from) - QRegion(to)).isEmpty());
    EXPECT_TRUE(recorder.painted.intersects(from));
    EXPECT_TRUE(recorder.painted.intersects(to));
}

}  // namespace
