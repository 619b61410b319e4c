// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

// Checks how the speed boxes and the two flag boxes are read when a point starts or a timeout is
// toggled. Each speed is clamped to its range, and its box is rewritten only when a bound replaced
// the typed value. A box that holds no number keeps the speed in force. A flag is on only for the
// exact text Y or y. Each case types into the window, calls the game, then compares MatchState and
// the box text.
struct SpeedCase {
    Control box;
    const char* typed;
    double value;
    const char* shown;
};

// Any box other than the player's and the computer's is taken as the ball's.
double speedOf(const MatchState& m, Control box) {
    if (box == Control::playerSpeedBox) return m.playerSpeed;
    return box == Control::computerSpeedBox ? m.computerSpeed : m.ballSpeed;
}

class SpeedRule : public testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedRule, ClampsNumericallyAndWritesOnlyABoundBack) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load();
    rig.window.setText(c.box, c.typed);
    rig.game.startPoint();
    EXPECT_EQ(speedOf(rig.m, c.box), c.value);
    // A value that stays within range leaves the typed text as it was, blanks included, as " 200 "
    // shows.
    EXPECT_EQ(rig.window.text(c.box), c.shown);
}

constexpr Control player = Control::playerSpeedBox, computer = Control::computerSpeedBox,
                  ball = Control::ballSpeedBox;

// Player speeds run from 150 to 250: 149.5, 99 and -200 all come out as 150, and 175.5 keeps its
// fraction.
INSTANTIATE_TEST_SUITE_P(
    PlayerSpeed, SpeedRule,
    testing::Values(SpeedCase{player, "150", 150, "150"}, SpeedCase{player, "149.5", 150, "150"},
                    SpeedCase{player, "149", 150, "150"}, SpeedCase{player, "175.5", 175.5, "175.5"},
                    SpeedCase{player, "99", 150, "150"}, SpeedCase{player, "300", 250, "250"},
                    SpeedCase{player, "250", 250, "250"}, SpeedCase{player, "251", 250, "250"},
                    SpeedCase{player, "-200", 150, "150"}, SpeedCase{player, " 200 ", 200, " 200 "}));

// At and just past each bound.
INSTANTIATE_TEST_SUITE_P(ComputerSpeed, SpeedRule,
                         testing::Values(SpeedCase{computer, "9", 10, "10"},
                                         SpeedCase{computer, "10", 10, "10"},
                                         SpeedCase{computer, "30", 30, "30"},
                                         SpeedCase{computer, "31", 30, "30"}));

// Ball speeds run from 50 to 200.
INSTANTIATE_TEST_SUITE_P(BallSpeed, SpeedRule,
                         testing::Values(SpeedCase{ball, "49", 50, "50"}, SpeedCase{ball, "50", 50, "50"},
                                         SpeedCase{ball, "200", 200, "200"},
                                         SpeedCase{ball, "201", 200, "200"}));

TEST(SpeedRule, ClampsANumberWithMoreDigitsThanADoubleHolds) {
    GameRig rig;
    rig.load();
    // 400 nines exceed the largest double, yet the value is still clamped to the upper bound.
    rig.window.setText(Control::playerSpeedBox, std::string(400, '9'));
    rig.game.startPoint();
    EXPECT_EQ(rig.m.playerSpeed, 250);
    EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "250");
}

// Outside start-up a box that holds no number must not stop the game.
TEST(SpeedRule, KeepsTheSpeedInForceWhenALaterBoxHoldsNoNumber) {
    GameRig rig;
    rig.load("Y,200,20,150,N\r\n");
    // A word, an empty box, exponent form and a decimal comma all count as no number here.
    for (const char* typed : {"fast", "", "1e3", "1,5"}) {
        rig.window.setText(Control::playerSpeedBox, typed);
        rig.window.setText(Control::ballSpeedBox, typed);
        rig.game.startPoint();
        EXPECT_EQ(rig.m.playerSpeed, 200) << typed;
        EXPECT_EQ(rig.m.ballSpeed, 150) << typed;
        EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "200") << typed;
        EXPECT_EQ(rig.window.text(Control::ballSpeedBox), "150") << typed;
    }
    // Text trailing a number also counts as no number, so the box shows the 20 loaded from the
    // file again.
    rig.window.setText(Control::computerSpeedBox, "175.5x");
    rig.game.toggleTimeout();
    EXPECT_EQ(rig.window.text(Control::computerSpeedBox), "20");
}

class FlagRule : public testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(FlagRule, IsOnOnlyForExactlyYOrLowerCaseY) {
    GameRig rig;
    rig.load();
    // The same text goes into both flag boxes, so one case checks autoplay and talking together.
    rig.window.setText(Control::autoplayBox, GetParam().first);
    rig.window.setText(Control::talkingBox, GetParam().first);
    rig.game.toggleTimeout();
    EXPECT_EQ((rig.game.whoPlays(Side::red) == Player::autoplay), GetParam().second);
    EXPECT_EQ(rig.m.talking, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Texts, FlagRule,
                         testing::Values(std::pair{"Y", true}, std::pair{"y", true}, std::pair{"Y ", false},
                                         std::pair{" Y", false}, std::pair{"yes", false},
                                         std::pair{"", false}, std::pair{"N", false}));

}  // namespace
