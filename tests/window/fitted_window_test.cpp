// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a screen too small for the game at the display's scale
// (CMakeLists.txt sets such screens up): it opens inside the screen's
// available area, the game fitted by one factor below 1, drawn for the final
// device pixels and clicked where it shows; F11 twice gives it back as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <cmath>

#include "app/window/qt_layout.h"
#include "on_screen.h"
#include "started_window.h"

namespace {

class FittedWindow : public StartedWindow {
protected:
    QRect available() { return window.screen()->availableGeometry(); }
    double ratio() { return window.devicePixelRatio() * window.fit().factor(); }
    static std::string describe(const QRect& r) {
        return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " +
               std::to_string(r.x()) + "," + std::to_string(r.y());
    }

    // The court as shown is the court drawn for the window's device pixels
    // times the factor: never drawn at 1 and scaled after.
    void expectSharpCourt() {
        const QRect clearBand = QRect(QPoint(0, 323), QPoint(999, 390));
        const QRect inCourt = devicePixels(clearBand, ratio());
        const QPoint origin = window.fit().gameArea().topLeft() * window.devicePixelRatio();
        QPaintDevice* store = window.backingStore()->paintDevice();
        ASSERT_EQ(store->devType(), QInternal::Image) << "no backing store image to read";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return opaque(static_cast<QImage*>(store)->copy(inCourt.translated(origin))) ==
                       opaque(drawCourt(ratio())).copy(inCourt);
            },
            2000))
            << "at factor " << window.fit().factor();
    }
};

TEST_F(FittedWindow, OpensInsideTheAvailableAreaFittedByOneFactorAndSharp) {
    EXPECT_TRUE(available().contains(window.frameGeometry()))
        << "the window is " << describe(window.frameGeometry()) << " on " << describe(available());
    // Room above for the title bar that a window manager adds.
    EXPECT_GE(window.y() - available().top(), 24) << describe(window.geometry());
    const double f = window.fit().factor();
    EXPECT_LT(f, 1.0);
    EXPECT_GT(f, 0.0);
    // The game fills the window, to a pixel in one direction.
    const QRect area = window.fit().gameArea();
    EXPECT_TRUE(window.rect().contains(area)) << describe(area);
    EXPECT_LE(window.width() - area.width(), 1);
    EXPECT_LE(window.height() - area.height(), 1);
    EXPECT_NEAR(area.width(), layout::clientWidth * f, 1);
    EXPECT_NEAR(area.height(), layout::clientHeight * f, 1);
    // Fixed at that size: the player can neither resize nor maximise it.
    EXPECT_EQ(window.minimumSize(), window.size());
    EXPECT_EQ(window.maximumSize(), window.size());
    expectSharpCourt();
}

// The timeout label (painted), Instructions (a button) and a settings box,
// each at its place times the factor, answer a click there.
TEST_F(FittedWindow, AClickReachesTheControlWhereItShows) {
    const double f = window.fit().factor();
    const QRect speedBox = pixelRect(layout::entry(Control::ballSpeedBox).place);
    const QRect shown = window.pixelPlace(Control::ballSpeedBox);
    EXPECT_NEAR(shown.left(), speedBox.left() * f, 1);
    EXPECT_NEAR(shown.top(), speedBox.top() * f, 1);
    EXPECT_NEAR(shown.width(), speedBox.width() * f, 1);

    expectClicksReachWhatTheyShow();
}

// F11 fills the screen, and F11 again gives back the fitted window: its
// size, place, factor and sharp court.
TEST_F(FittedWindow, F11TwiceGivesBackTheSameFittedWindow) {
    const QRect fitted = window.geometry();
    const double factor = window.fit().factor();
    const QSize screen = window.screen()->geometry().size();

    QTest::keyClick(native(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == screen; }, 5000))
        << describe(window.geometry());
    EXPECT_TRUE(window.isFullScreen());

    QTest::keyClick(native(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == fitted; }, 5000))
        << describe(window.geometry()) << ", was " << describe(fitted);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.fit().factor(), factor);
    EXPECT_EQ(window.minimumSize(), fitted.size());
    EXPECT_EQ(window.maximumSize(), fitted.size());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectSharpCourt();
}

}  // namespace
