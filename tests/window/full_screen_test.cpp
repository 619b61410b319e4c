// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in full screen, on the screens and display scales that ctest sets
// up (CMakeLists.txt): the whole game scaled by the largest factor that fits,
// centred between dark bars, drawn for the final device pixels, played and
// clicked where it shows, and given back exactly as it was in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPaintDevice>
#include <QScreen>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "app/window/qt_layout.h"
#include "drawing/pictures.h"
#include "game_access.h"
#include "on_screen.h"
#include "started_window.h"

namespace {

class FullScreenWindow : public StartedWindow {
protected:
    void SetUp() override {
        StartedWindow::SetUp();
        // These screens hold the window at the game's own size.
        ASSERT_EQ(window.size(), QSize(layout::clientWidth, layout::clientHeight));
        windowedPlace = window.geometry();
        screen = window.screen()->geometry().size();
        enter();
    }

    void enter() {
        window.setFullScreen(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == screen; }, 5000))
            << "the window is " << window.width() << " x " << window.height();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The largest factor that fits, as the player sees it: the screen's size
    // over the game's in the tighter direction.
    double expectedFactor() const {
        return std::min(double(screen.width()) / layout::clientWidth,
                        double(screen.height()) / layout::clientHeight);
    }
    double ratio() { return window.devicePixelRatio() * window.fit().factor(); }
    // A rectangle of the layout where the player should see it.
    QRect expectedPlace(const QRect& layoutRect) {
        const double f = expectedFactor();
        const QRect area = window.fit().gameArea();
        return QRect(area.left() + int(std::lround(layoutRect.left() * f)),
                     area.top() + int(std::lround(layoutRect.top() * f)),
                     int(std::lround(layoutRect.width() * f)), int(std::lround(layoutRect.height() * f)));
    }
    static bool near(const QRect& a, const QRect& b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
               std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
    }

    QRect windowedPlace;
    QSize screen;
};

TEST_F(FullScreenWindow, FillsTheScreenWithTheLargestFactorCentredBetweenDarkBars) {
    const double f = expectedFactor();
    EXPECT_NEAR(window.fit().factor(), f, 1e-9);
    const QRect area = window.fit().gameArea();
    EXPECT_NEAR(area.width(), layout::clientWidth * f, 1);
    EXPECT_NEAR(area.height(), layout::clientHeight * f, 1);
    // It touches two opposite edges of the screen and is centred between the others.
    EXPECT_TRUE(area.width() == screen.width() || area.height() == screen.height());
    EXPECT_LE(std::abs(area.left() - (screen.width() - area.right() - 1)), 1);
    EXPECT_LE(std::abs(area.top() - (screen.height() - area.bottom() - 1)), 1);
    // The bars, where there are any, are black from edge to edge.
    const QRect bars[] = {
        QRect(QPoint(0, 0), QPoint(area.left() - 1, screen.height() - 1)),
        QRect(QPoint(area.right() + 1, 0), QPoint(screen.width() - 1, screen.height() - 1)),
        QRect(QPoint(0, 0), QPoint(screen.width() - 1, area.top() - 1)),
        QRect(QPoint(0, area.bottom() + 1), QPoint(screen.width() - 1, screen.height() - 1))};
    for (const QRect& bar : bars) {
        if (bar.isEmpty()) continue;
        const QImage shown = onScreen(window, bar);
        ASSERT_FALSE(shown.isNull());
        for (int y = 0; y < shown.height(); y += 7)
            for (int x = 0; x < shown.width(); x += 7)
                ASSERT_EQ(shown.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    }
}

// A text box, a button and a painted label, each at its place times the
// factor, in its font scaled by the factor.
TEST_F(FullScreenWindow, ControlsStandAtTheirPlacesScaledInTheirFontsScaled) {
    const double f = expectedFactor();
    for (Control c :
         {Control::ballSpeedBox, Control::donateButton, Control::timeoutLabel, Control::playerSprite}) {
        const layout::ControlLayout& entry = layout::entry(c);
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_TRUE(near(window.pixelPlace(c), expectedPlace(pixelRect(entry.place))));
        if (QWidget* child = window.childWidget(c)) {
            EXPECT_EQ(child->font().pixelSize(), std::lround(uiFont(entry.font).pixelSize() * f));
        }
    }
}

// Clicks where the player sees the timeout label, Instructions and a
// settings box reach them; a click in a bar reaches nothing.
TEST_F(FullScreenWindow, AClickReachesTheControlWhereItShows) {
    expectClicksReachWhatTheyShow();

    const QRect area = window.fit().gameArea();
    if (area.left() > 0) {
        const std::string before = caption();
        QTest::mouseClick(native(), Qt::LeftButton, {},
                          QPoint(area.left() / 2, window.pixelPlace(Control::timeoutLabel).center().y()));
        EXPECT_EQ(caption(), before);
    }
}

// The court as shown is the court drawn for the final device pixels, device
// pixel for device pixel: its lines stand where the rally limits are.
TEST_F(FullScreenWindow, ShowsTheCourtDrawnForTheFinalDevicePixels) {
    QPaintDevice* store = window.backingStore()->paintDevice();
    ASSERT_EQ(store->devType(), QInternal::Image) << "no backing store image to read";
    const QRect clearBand = QRect(QPoint(0, 323), QPoint(999, 390));
    const QRect inCourt = devicePixels(clearBand, ratio());
    const QPoint origin = window.fit().gameArea().topLeft() * window.devicePixelRatio();
    EXPECT_EQ(opaque(static_cast<QImage*>(store)->copy(inCourt.translated(origin))),
              opaque(drawCourt(ratio())).copy(inCourt))
        << "at factor " << window.fit().factor();
}

// The ball and a sprite go through the court in steps that fall between
// device pixels and come back: nothing of them stays where they went, and
// the sprite keeps its size, so that Qt moves its pixels instead of
// repainting the box and the court under it.
TEST_F(FullScreenWindow, MovingBallAndSpriteLeaveNoTrace) {
    const QRect track = window.fit().toWindow(QRect(QPoint(20, 60), QPoint(390, 290)));
    const auto moveTo = [&](Control c, double left, double top) {
        const QImage shown = onScreen(window, track);
        window.move(c, left, top);
        return QTest::qWaitFor([&] { return onScreen(window, track) != shown; }, 1000);
    };
    window.setVisible(Control::ball, true);
    ASSERT_TRUE(moveTo(Control::ball, 1500, 2800));
    ASSERT_TRUE(moveTo(Control::playerSprite, 4000, 1500));
    const QImage start = onScreen(window, track);
    const QSize spriteSize = window.pixelPlace(Control::playerSprite).size();
    for (int step = 1; step <= 12; ++step) {
        ASSERT_TRUE(moveTo(Control::ball, 1500 - step * 43, 2800 + step * 87)) << "ball step " << step;
        ASSERT_TRUE(moveTo(Control::playerSprite, 4000 + step * 131, 1500 + step * 97))
            << "sprite step " << step;
        EXPECT_EQ(window.pixelPlace(Control::playerSprite).size(), spriteSize) << "sprite step " << step;
    }
    ASSERT_TRUE(moveTo(Control::ball, 1500, 2800));
    ASSERT_TRUE(moveTo(Control::playerSprite, 4000, 1500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(window, track) == start; }, 1000))
        << "at factor " << window.fit().factor();
}

// F11 switches both ways and the game hears it as any key; Escape plays and
// pauses but never leaves full screen.
TEST_F(FullScreenWindow, F11SwitchesEscapeStaysAndTheGameHearsBoth) {
    GameAccess::state(game).side(Side::red).throwUp = true;
    QTest::keyClick(native(), Qt::Key_Escape);
    EXPECT_EQ(caption(), "(ESC) Timeout");
    EXPECT_TRUE(window.isFullScreen());
    QTest::keyClick(native(), Qt::Key_Escape);
    EXPECT_EQ(window.size(), screen);

    QTest::keyClick(native(), Qt::Key_F11);
    EXPECT_FALSE(GameAccess::state(game).side(Side::red).throwUp);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.size() == QSize(layout::clientWidth, layout::clientHeight); }, 5000));
    EXPECT_FALSE(window.isFullScreen());
    QTest::keyClick(native(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == screen; }, 5000));
}

// Back in the window: its size and place, every control where it was, and
// the court drawn for the display's own scale.
TEST_F(FullScreenWindow, BackInTheWindowAllIsAsBefore) {
    window.setFullScreen(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == windowedPlace; }, 5000))
        << window.x() << "," << window.y() << " " << window.width() << " x " << window.height() << ", was "
        << windowedPlace.x() << "," << windowedPlace.y();
    EXPECT_EQ(window.fit().factor(), 1.0);
    // Fixed again: the player can neither resize nor maximise it.
    EXPECT_EQ(window.minimumSize(), QSize(layout::clientWidth, layout::clientHeight));
    EXPECT_EQ(window.maximumSize(), window.minimumSize());
    EXPECT_EQ(window.pixelPlace(Control::ballSpeedBox),
              pixelRect(layout::entry(Control::ballSpeedBox).place));
    EXPECT_EQ(window.childWidget(Control::ballSpeedBox)->font(),
              uiFont(layout::entry(Control::ballSpeedBox).font));
    EXPECT_EQ(window.pixelPlace(Control::timeoutLabel),
              pixelRect(layout::entry(Control::timeoutLabel).place));
    const QRect clearBand = QRect(QPoint(0, 323), QPoint(999, 390));
    const double d = window.devicePixelRatio();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return onScreen(window, clearBand) == opaque(drawCourt(d)).copy(devicePixels(clearBand, d)); },
        2000))
        << "the court is not the one drawn for scale " << d;
}

// Switched from the window by the keyboard.
class FullScreenKeys : public StartedWindow {
protected:
    void press(QKeyCombination key, bool autoRepeat) {
        QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), QString(), autoRepeat);
        QCoreApplication::sendEvent(native(), &event);
    }
};

// F11 and each of the desktop's own full-screen shortcuts switch, once a
// press however long it is held, and the window comes back fixed at its size.
TEST_F(FullScreenKeys, F11AndTheDesktopsShortcutsEachSwitchOnceAPress) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::FullScreen);
    keys.prepend(QKeySequence(Qt::Key_F11));
    const QSize windowed(layout::clientWidth, layout::clientHeight);
    for (const QKeySequence& key : keys) {
        SCOPED_TRACE(key.toString().toStdString());
        press(key[0], false);
        EXPECT_TRUE(window.isFullScreen());
        for (int held = 0; held < 3; ++held) {
            press(key[0], true);
            EXPECT_TRUE(window.isFullScreen());
        }
        press(key[0], false);
        EXPECT_FALSE(window.isFullScreen());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == windowed; }, 5000));
        EXPECT_EQ(window.minimumSize(), windowed);
        EXPECT_EQ(window.maximumSize(), windowed);
    }
}

// As the game starts: the choice of the window made before it shows, as main()
// makes it, and the window first shows in the middle of the screen.
TEST(WindowedStart, TheWindowFirstShowsCentred) {
    GameWindow window;
    window.setFullScreen(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint shown = window.geometry().center();
    // Within the width of a frame, which the window manager may add.
    constexpr int frame = 8;
    EXPECT_LE(std::abs(shown.x() - centre.x()), frame)
        << "centred at x " << shown.x() << ", not " << centre.x();
    EXPECT_LE(std::abs(shown.y() - centre.y()), frame)
        << "centred at y " << shown.y() << ", not " << centre.y();
}

// Frame and all inside the screen's available area, whatever the screen.
TEST(WindowedStart, TheWindowOpensInsideTheAvailableArea) {
    GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().width() << " x " << window.frameGeometry().height() << " at "
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
}

}  // namespace
