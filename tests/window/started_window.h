// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/screen_reader/window_accessibility.h"
#include "app/window/game_window.h"
#include "game/game.h"
#include "window_test_platform.h"

// The real window with the real game after start-up: in timeout, player 1's
// sprite holding the focus.
class StartedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.attach(game);
        game.startUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWindow* native() { return window.windowHandle(); }
    QPoint centreOf(Control c) { return window.pixelPlace(c).center(); }
    void click(Control c) { QTest::mouseClick(native(), Qt::LeftButton, {}, centreOf(c)); }
    std::string caption() { return window.text(Control::timeoutLabel); }

    // Clicks where the player sees the timeout label, Instructions and a
    // settings box reach them, and typing goes into the box.
    void expectClicksReachWhatTheyShow() {
        click(Control::timeoutLabel);
        EXPECT_EQ(caption(), "(ESC) Timeout");
        click(Control::timeoutLabel);
        EXPECT_EQ(caption(), "(ESC) Resume");

        const bool rulesShown = window.isVisible(Control::rulesPicture);
        click(Control::instructionsButton);
        EXPECT_NE(window.isVisible(Control::rulesPicture), rulesShown);

        click(Control::ballSpeedBox);
        EXPECT_EQ(QApplication::focusWidget(), window.childWidget(Control::ballSpeedBox));
        QTest::keyClick(native(), 'a', Qt::ControlModifier);
        QTest::keyClick(native(), '5');
        EXPECT_EQ(window.text(Control::ballSpeedBox), "5");
    }

    // Put together as main() does.
    WindowAccessibility accessibility;
    GameWindow window{accessibility};
    WindowTestPlatform platform;
    Game game{window, platform};
};
