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
        rig.m.pauseFifths = fifths;
        rig.game.timedPause();
        EXPECT_NEAR(rig.platform.elapsed() - before, seconds, 1e-9);
        EXPECT_EQ(rig.m.pauseFifths, 1);
    }
}

// Before any pause pauseFifths is 0, so the first catch of a quiet run does not
// wait at all; later ones wait a fifth.
TEST(Pause, TheFirstPauseOfARunLastsNothing) {
    GameRig rig;
    rig.loadQuietAndResume();
    EXPECT_EQ(rig.m.pauseFifths, 0);
    const double before = rig.platform.elapsed();
    rig.game.timedPause();
    EXPECT_EQ(rig.platform.elapsed(), before);
    rig.game.timedPause();
    EXPECT_NEAR(rig.platform.elapsed() - before, 0.2, 1e-9);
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
        rig.m.pauseFifths = 1;
        rig.game.timedPause();
    });
    rig.m.pauseFifths = 10;
    rig.game.timedPause();
    EXPECT_NEAR(rig.platform.elapsed() - before, 0.7, 1e-9);
    EXPECT_FALSE(rig.window.isVisible(Control::computerCatchPose));
}

TEST(Pause, HandlesKeysAndClicksWhileItWaits) {
    GameRig rig;
    rig.loadQuietAndResume();
    const double start = rig.platform.elapsed();
    rig.platform.at(start + 1, [&] { rig.press(Key::left); });
    rig.platform.at(start + 2, [&] { rig.game.instructionsClicked(); });
    rig.platform.at(start + 3, [&] { rig.press(Key::escape); });
    rig.m.pauseFifths = 40;
    rig.game.timedPause();
    EXPECT_EQ(rig.m.playerX, 2200 - 150);
    EXPECT_TRUE(rig.window.isVisible(Control::rulesPicture));
    EXPECT_FALSE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
}

}  // namespace
