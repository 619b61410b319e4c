// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "case_name.h"

#include "game_rig.h"

namespace {

using Cue = FakePlatform::Cue;

TEST(FirstResume, WithTalkPlaysBothIntroCuesTogetherThenWaits20Seconds) {
    GameRig rig;
    rig.load();
    bool stillDuringIntro = false;
    rig.platform.at(10, [&] {
        stillDuringIntro =
            rig.window.text(Control::timeoutLabel) == "(ESC) Timeout" && !rig.window.timerEnabled();
    });
    rig.press(Key::timeout);
    EXPECT_EQ(rig.platform.cues, (std::vector<Cue>{{0, "jaialai.wav"}, {0, "allright.wav"}}));
    EXPECT_NEAR(rig.platform.elapsed(), 20, 1e-9);
    EXPECT_TRUE(stillDuringIntro);
    EXPECT_TRUE(rig.window.timerEnabled());
    EXPECT_TRUE(rig.m.resumedOnce);
    EXPECT_EQ(rig.window.focus, Control::playerSprite);

    rig.press(Key::timeout);  // pause
    rig.press(Key::timeout);  // later resumes: no intro, no wait
    EXPECT_EQ(rig.platform.cues.size(), 2u);
    EXPECT_NEAR(rig.platform.elapsed(), 20, 1e-9);
}

// Keys pressed to get ready during the intro must not land in the settings
// box the player last typed in; a click into a box during the wait is undone
// when play starts.
TEST(FirstResume, TakesTheFocusFromTheBoxesBeforeAndAfterTheIntroWait) {
    GameRig rig;
    rig.load();
    rig.window.focus = Control::talkingBox;
    std::optional<Control> focusInTheWait;
    rig.platform.at(1, [&] { focusInTheWait = rig.window.focus; });
    rig.platform.at(10, [&] { rig.window.focus = Control::ballSpeedBox; });
    rig.press(Key::timeout);
    EXPECT_EQ(focusInTheWait, Control::playerSprite);
    EXPECT_EQ(rig.window.focus, Control::playerSprite);
    EXPECT_NEAR(rig.platform.elapsed(), 20, 1e-9);
}

TEST(FirstResume, WithoutTalkPlaysAtOnceAndNeverBringsTheIntroLater) {
    GameRig rig;
    rig.load("N,150,10,100,N\r\n");
    rig.game.toggleTimeout();
    EXPECT_TRUE(rig.window.timerEnabled());
    EXPECT_TRUE(rig.m.resumedOnce);
    EXPECT_EQ(rig.platform.elapsed(), 0);
    rig.window.setText(Control::talkingBox, "Y");
    rig.game.toggleTimeout();
    rig.game.toggleTimeout();
    EXPECT_TRUE(rig.m.talking);
    EXPECT_TRUE(rig.platform.cues.empty());
}

// A pause nested in the intro wait flips the timer on under "(ESC) Resume";
// the outer toggle flips it back when the wait is over, and caption and timer
// agree again.
TEST(FirstResume, ATimeoutInsideTheIntroWaitLeavesCaptionAndTimerAgreeing) {
    GameRig rig;
    rig.load();
    bool runningUnderResume = false;
    rig.platform.at(5, [&] { rig.press(Key::timeout); });
    rig.platform.at(10, [&] {
        runningUnderResume =
            rig.window.timerEnabled() && rig.window.text(Control::timeoutLabel) == "(ESC) Resume";
    });
    rig.press(Key::timeout);
    EXPECT_TRUE(runningUnderResume);
    EXPECT_NEAR(rig.platform.elapsed(), 20, 1e-9);
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    EXPECT_FALSE(rig.window.timerEnabled());
}

// Escape tapped or held down during the intro: its cues play once and its
// one 20-second wait stands, whatever toggles run inside it; caption and
// timer agree once they have all returned.
struct EscapesInTheIntro {
    const char* name;
    int presses;
    double apart;  // seconds
};

class IntroUnderEscapes : public testing::TestWithParam<EscapesInTheIntro> {};

TEST_P(IntroUnderEscapes, PlaysItsCuesOnceAndWaitsOnce) {
    GameRig rig;
    rig.load();
    const auto [name, presses, apart] = GetParam();
    for (int i = 0; i < presses; ++i) rig.platform.at(1 + i * apart, [&] { rig.press(Key::timeout); });
    rig.press(Key::timeout);
    EXPECT_EQ(rig.platform.cues, (std::vector<Cue>{{0, "jaialai.wav"}, {0, "allright.wav"}}));
    EXPECT_NEAR(rig.platform.elapsed(), 20, 1e-9);
    const bool paused = presses % 2 == 1;
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), paused ? "(ESC) Resume" : "(ESC) Timeout");
    EXPECT_EQ(rig.window.timerEnabled(), !paused);
}

INSTANTIATE_TEST_SUITE_P(Escapes, IntroUnderEscapes,
                         testing::Values(EscapesInTheIntro{"PauseAndResume", 2, 5},
                                         EscapesInTheIntro{"TwelveTaps", 12, 0.12},
                                         EscapesInTheIntro{"HeldThreeSeconds", 90, 1.0 / 30},
                                         EscapesInTheIntro{"TwoThousandAndOnePresses", 2001, 0.009}),
                         CaseName{});

TEST(Timeout, TakesEditedSettingsIntoPlay) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.window.setText(Control::ballSpeedBox, "500");
    rig.window.setText(Control::autoplayBox, "y");
    rig.game.startPoint();  // a point start re-reads the speeds, not the flags
    EXPECT_EQ(rig.m.ballSpeed, 200);
    EXPECT_FALSE((rig.game.whoPlays(Side::red) == Player::autoplay));
    rig.press(Key::timeout);
    EXPECT_EQ(rig.window.text(Control::ballSpeedBox), "200");
    EXPECT_TRUE((rig.game.whoPlays(Side::red) == Player::autoplay));
    EXPECT_FALSE(rig.window.timerEnabled());
}

// F5 asks the window for the join page in a timeout, and for nothing in play.
TEST(Timeout, F5ShowsTheJoinPageOnlyInATimeout) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.press(Key::joinFriend);
    EXPECT_EQ(rig.window.joinPages, 0);
    rig.press(Key::timeout);
    rig.press(Key::joinFriend);
    EXPECT_EQ(rig.window.joinPages, 1);
    EXPECT_TRUE(rig.m.inTimeout);
}

TEST(Timeout, AClickOnTheLabelDoesWhatEscapeDoes) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.window.focus = Control::playerSpeedBox;
    rig.game.toggleTimeout();
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    EXPECT_FALSE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.focus, Control::playerSprite);
}

}  // namespace
