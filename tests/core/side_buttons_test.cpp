// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

TEST(SideButtons, InstructionsShowAndHideThePictureAndNothingElse) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.window.focus = Control::playerSpeedBox;
    rig.game.instructionsClicked();
    EXPECT_TRUE(rig.window.isVisible(Control::rulesPicture));
    rig.game.instructionsClicked();
    EXPECT_FALSE(rig.window.isVisible(Control::rulesPicture));
    EXPECT_TRUE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.focus, Control::playerSpeedBox);
}

TEST(SideButtons, DonateOpensTheDonationAddress) {
    GameRig rig;
    rig.load();
    rig.game.donateClicked();
    EXPECT_EQ(rig.platform.addresses,
              (std::vector<std::string>{"https://www.example.org/xclick/business=donations%40example.org"
                                        "&undefined_quantity=1&return=https%3A//www.example.org/fronton"}));
    EXPECT_FALSE(rig.window.timerEnabled());
}

// Keys change only with play held still: F4 asks for the controls page in a
// timeout, and in play it is a key like any other.
TEST(ControlsKey, F4ShowsTheControlsPageOnlyInATimeout) {
    GameRig inTimeout;
    inTimeout.load();
    inTimeout.press(Key::controls);
    EXPECT_EQ(inTimeout.window.controlsShown, 1);

    GameRig inPlay;
    inPlay.loadQuietAndResume();
    inPlay.press(Key::controls);
    EXPECT_EQ(inPlay.window.controlsShown, 0);
    EXPECT_TRUE(inPlay.window.timerEnabled());
}

}  // namespace
