// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at the display's scale: at 1 under gtest, and at 1.5 and 2 when
// ctest runs these again with QT_SCALE_FACTOR set. The court the window shows
// is the court drawn for that scale, device pixel for device pixel, so its
// lines stand on the rally limits; and a moving ball or sprite leaves no trace.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QTest>
#include <QTransform>

#include "app/window/game_window.h"
#include "drawing/pictures.h"
#include "on_screen.h"

namespace {

// Rows clear of every control at start-up, from the screen line down: the
// upper pad and the top of the wall band, the front wall's edge and the front
// line. (Above it the hall's lettering may differ by a shade of antialiasing
// from one drawing to the next.)
const QRect clearBand = QRect(QPoint(0, 323), QPoint(999, 390));

TEST(ScaledWindow, ShowsTheCourtDrawnForItsScaleDevicePixelForDevicePixel) {
    GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double ratio = window.devicePixelRatio();
    const QImage shown = onScreen(window, clearBand);
    ASSERT_FALSE(shown.isNull()) << "no backing store image to read";
    EXPECT_EQ(shown, opaque(drawCourt(ratio)).copy(devicePixels(clearBand, ratio))) << "at scale " << ratio;
}

// The part of the window the ball goes through below.
const QRect ballTrack = QRect(QPoint(30, 140), QPoint(130, 265));

// Over the hall and through both score labels, in steps that fall
// between device pixels at fractional scales, and back to where it started;
// each step is waited for until it shows. The offscreen platform's screen is
// 800 x 600 device pixels, and it repaints only what lies on it.
TEST(ScaledWindow, BallLeavesNoTraceWhereItWent) {
    GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto moveBallTo = [&window](double left, double top) {
        const QImage shown = onScreen(window, ballTrack);
        window.move(Control::ball, left, top);
        return QTest::qWaitFor([&] { return onScreen(window, ballTrack) != shown; }, 1000);
    };
    ASSERT_TRUE(moveBallTo(1500, 2800));
    const QImage start = onScreen(window, ballTrack);
    for (int step = 1; step <= 20; ++step)
        ASSERT_TRUE(moveBallTo(1500 - step * 40, 2800 + step * 82)) << "step " << step << " never showed";
    ASSERT_TRUE(moveBallTo(1500, 2800));
    EXPECT_TRUE(onScreen(window, ballTrack) == start) << "at scale " << window.devicePixelRatio();
}

// Clear of every control at start-up, on the offscreen platform's screen at 2.
const QRect spriteTrack = QRect(QPoint(220, 60), QPoint(390, 290));

// Each device pixel of `logical` inside its edges has the colour.
bool allOfColour(GameWindow& window, const QRect& logical, QColor colour) {
    const QImage shown = onScreen(window, logical);
    for (int y = 1; y < shown.height() - 1; ++y)
        for (int x = 1; x < shown.width() - 1; ++x)
            if (shown.pixelColor(x, y) != colour) return false;
    return true;
}

// Player 1's sprite goes through in small diagonal steps, so that each step
// uncovers two strips of the court at once, and leaves. At every step the
// strips its picture leaves in its box show the box's margin colour, and at
// the end the court is as it was.
TEST(ScaledWindow, SpriteShowsItsMarginAndLeavesNoTrace) {
    GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage sprite = drawPlayerSprite(window.devicePixelRatio());
    const QColor margin = sprite.pixelColor(sprite.width() - 1, sprite.height() - 1);
    const QSize pictureSize = sprite.deviceIndependentSize().toSize();
    const QRect startPlace = window.pixelPlace(Control::playerSprite);
    const QImage before = onScreen(window, spriteTrack);

    for (int step = 0; step < 16; ++step) {
        const QPoint to = spriteTrack.topLeft() + QPoint(10 + step * 9, 10 + step * 7);
        window.move(Control::playerSprite, to.x() * 15, to.y() * 15);
        const QRect box = window.pixelPlace(Control::playerSprite);
        const QRect right(QPoint(box.left() + pictureSize.width(), box.top()), box.bottomRight());
        const QRect below(QPoint(box.left(), box.top() + pictureSize.height()), box.bottomRight());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return allOfColour(window, right, margin) && allOfColour(window, below, margin); }, 1000))
            << "step " << step << " at scale " << window.devicePixelRatio();
    }
    window.move(Control::playerSprite, startPlace.left() * 15, startPlace.top() * 15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(window, spriteTrack) == before; }, 1000))
        << "at scale " << window.devicePixelRatio();
}

}  // namespace
