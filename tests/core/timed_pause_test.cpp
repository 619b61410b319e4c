// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

TEST(Pause, LastsItsFifthsOfASecondAndResetsToOneFifth) {
    GameRig rig;
    rig.load();
    rig.m.pauseNow = 0;
    for (const auto& [fifths, seconds] : {std::pair{1.0, 0.2}, std::pair{12.0, 2.4}, std::pair{40.0, 8.0}}) {
        const double before = rig.platform.elapsed();
        rig.game.timedPause(fifths);
        EXPECT_NEAR(rig.platform.elapsed() - before, seconds, 1e-9);
        EXPECT_EQ(rig.m.catchPauseFifths, 1);
    }
}

// Before any wait has ended a catch waits nothing, so the first catch of a
// quiet run does not wait at all; later ones wait a fifth.
TEST(Pause, TheFirstPauseOfARunLastsNothing) {
    GameRig rig;
    rig.loadQuietAndResume();
    EXPECT_EQ(rig.m.catchPauseFifths, 0);
    const double before = rig.platform.elapsed();
    rig.game.timedPause(rig.m.catchPauseFifths);
    EXPECT_EQ(rig.platform.elapsed(), before);
    rig.game.timedPause(rig.m.catchPauseFifths);
    EXPECT_NEAR(rig.platform.elapsed() - before, 0.2, 1e-9);
}

// A catch in a tick that a declined quit prompt runs inside the announcer's
// wait waits as long as that wait: its end replaces the announcer's.
TEST(Pause, ACatchInsideAWaitLastsAsLongAsThatWait) {
    GameRig rig;
    rig.loadQuietAndResume();
    auto& m = rig.m;
    rig.putBallInTheWood();
    int catchesInside = 0;
    double caughtAt = 0;
    rig.platform.at(1, [&] {
        // Player 1 on turn with the ball returning to him, one flight step away.
        m.turn = Side::red;
        m.side(Side::red).x = 5000, m.side(Side::red).y = 9000;
        m.side(Side::blue).x = 9000, m.side(Side::blue).y = 7100;
        m.ballX = 5200, m.ballY = 9000, m.xDirection = -1, m.ballSpeed = 200, m.ySpeed = 0;
        rig.platform.answers = {"n"};
        caughtAt = rig.platform.elapsed();
        rig.press(Key::quit);
        catchesInside = rig.window.at(Control::playerCatchPose).moves;
    });
    rig.game.tick();
    EXPECT_EQ(catchesInside, 1);
    EXPECT_NEAR(caughtAt, 1, 1e-9);
    EXPECT_NEAR(rig.platform.elapsed(), 1 + 8, 1e-9);
    EXPECT_EQ(m.catchPauseFifths, 1);
}

// Nested pauses share the end time: the inner one replaces it, and the outer
// one ends as soon as the inner one returns.
TEST(Pause, AnInnerPauseEndsTheOuterOne) {
    GameRig rig;
    rig.load();
    rig.m.pauseNow = 0;
    const double before = rig.platform.elapsed();
    rig.platform.at(before + 0.5, [&] {
        rig.window.setVisible(Control::computerCatchPose, true);
        rig.game.timedPause(1);
    });
    rig.game.timedPause(10);
    EXPECT_NEAR(rig.platform.elapsed() - before, 0.7, 1e-9);
    EXPECT_FALSE(rig.window.isVisible(Control::computerCatchPose));
}

TEST(Pause, HandlesKeysAndClicksWhileItWaits) {
    GameRig rig;
    rig.loadQuietAndResume();
    const double start = rig.platform.elapsed();
    rig.platform.at(start + 1, [&] { rig.press(Key::left); });
    rig.platform.at(start + 2, [&] { rig.game.instructionsClicked(); });
    rig.platform.at(start + 3, [&] { rig.press(Key::timeout); });
    rig.game.timedPause(40);
    EXPECT_EQ(rig.m.side(Side::red).x, 2200 - 150);
    EXPECT_TRUE(rig.window.isVisible(Control::rulesPicture));
    EXPECT_FALSE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
}

}  // namespace
