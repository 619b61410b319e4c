// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <tuple>

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

// With blue on turn, each tick that finds the ball in the wood gives red one point, and both boxes
// show two digits: red 9 and blue 11 read "10" and "11", and red 0 reads "01".
TEST(Scoreboard, ShowsBothScoresAsTwoDigits) {
    GameRig rig;
    rig.loadQuietAndResume();
    for (const auto& [redPoints, bluePoints, text1, text2] :
         {std::tuple{0, 0, "01", "00"}, std::tuple{8, 9, "09", "09"}, std::tuple{9, 11, "10", "11"}}) {
        rig.m.side(Side::red).points = redPoints, rig.m.side(Side::blue).points = bluePoints;
        rig.m.turn = Side::blue;
        rig.putBallInTheWood();
        rig.game.tick();
        EXPECT_EQ(rig.window.text(Control::playerScoreBox), text1);
        EXPECT_EQ(rig.window.text(Control::computerScoreBox), text2);
    }
}

}  // namespace
