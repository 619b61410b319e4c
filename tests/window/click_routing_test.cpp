// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "started_window.h"

namespace {

using Clicks = StartedWindow;

// One click on the label leaves the timeout, playing the two cues in this order; a second click
// goes back.
TEST_F(Clicks, OnTheTimeoutLabelToggleTimeout) {
    ASSERT_EQ(caption(), "(ESC) Resume");
    click(Control::timeoutLabel);
    EXPECT_EQ(caption(), "(ESC) Timeout");
    EXPECT_EQ(platform.cueFiles(), (std::vector<std::string>{"jaialai.wav", "allright.wav"}));
    click(Control::timeoutLabel);
    EXPECT_EQ(caption(), "(ESC) Resume");
}

// Each of these labels leaves the caption as it was; the failure names the label.
TEST_F(Clicks, OnOtherLabelsDoNothing) {
    for (Control label : {Control::talkingLabel, Control::ballSpeedLabel, Control::playerScoreLabel,
                          Control::autoplayLabel}) {
        click(label);
        EXPECT_EQ(caption(), "(ESC) Resume") << layout::entry(label).name;
    }
}

// While the rules picture shows, a click on the timeout label does not toggle, yet Escape still
// resumes.
TEST_F(Clicks, OnTheTimeoutLabelGoToTheRulesPictureWhileItShows) {
    click(Control::instructionsButton);
    ASSERT_TRUE(window.isVisible(Control::rulesPicture));
    click(Control::timeoutLabel);
    EXPECT_EQ(caption(), "(ESC) Resume");
    QTest::keyClick(native(), Qt::Key_Escape);
    EXPECT_EQ(caption(), "(ESC) Timeout");
}

TEST_F(Clicks, OnTheInstructionsButtonShowAndHideTheRules) {
    click(Control::instructionsButton);
    EXPECT_TRUE(window.isVisible(Control::rulesPicture));
    click(Control::instructionsButton);
    EXPECT_FALSE(window.isVisible(Control::rulesPicture));
}

// Exactly one address is opened, and it contains "/xclick/".
TEST_F(Clicks, OnTheDonateButtonOpenTheDonationPage) {
    click(Control::donateButton);
    ASSERT_EQ(platform.addresses.size(), 1u);
    EXPECT_NE(platform.addresses.front().find("/xclick/"), std::string::npos);
}

// The title bar's close button saves the settings and ends the game.
TEST_F(Clicks, OnTheCloseButtonSaveTheSettingsAndEndTheGame) {
    // The typed speed shows up in the saved line as 200.
    window.setText(Control::playerSpeedBox, "200");
    // EXPECT_EXIT runs the close in a child process. onEnd writes the saved settings to stderr,
    // where the pattern is matched, and then leaves with status 0 through std::_Exit, which skips
    // destructors and exit handlers.
    platform.onEnd = [&] {
        std::fputs(platform.files["settings"].c_str(), stderr);
        std::_Exit(0);
    };
    EXPECT_EXIT(window.close(), ::testing::ExitedWithCode(0), "Y,200,10,100,N\r\n");
}

}  // namespace
