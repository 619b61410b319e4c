// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

bool inTimeout(GameRig& rig) {
    return rig.m.inTimeout && rig.window.text(Control::timeoutLabel) == "(ESC) Resume" &&
           !rig.window.timerEnabled();
}

// The ball's place on the window after some ticks of play.
double ballAfterTicks(GameRig& rig, int ticks) {
    rig.runTicks(ticks);
    return rig.window.at(Control::ball).left;
}

// Player 1 on turn catches the returning ball in the next tick and waits the
// catch pause, a fifth of a second, before throwing it.
void setUpCatch(GameRig& rig) {
    auto& m = rig.m;
    m.catchPauseFifths = 1;
    m.turn = Side::red;
    m.side(Side::red).x = 5000, m.side(Side::red).y = 9000;
    m.side(Side::blue).x = 9000, m.side(Side::blue).y = 7100;
    m.ballX = 5200, m.ballY = 9000, m.xDirection = -1, m.ballSpeed = 100, m.ySpeed = 0;
}

TEST(LookAway, MidRallyPausesAsEscapeDoesButLeavesTheWindowBehind) {
    GameRig rig;
    rig.loadQuietAndResume();
    const double before = ballAfterTicks(rig, 5);
    rig.window.setText(Control::ballSpeedBox, "500");
    rig.window.focus = Control::ballSpeedBox;
    const int activations = rig.window.activations;
    rig.game.focusLost();
    EXPECT_TRUE(inTimeout(rig));
    EXPECT_EQ(rig.window.text(Control::ballSpeedBox), "200");
    EXPECT_EQ(rig.m.ballSpeed, 200);
    EXPECT_EQ(rig.window.focus, Control::playerSprite);
    EXPECT_EQ(rig.window.activations, activations);  // the other program keeps the focus
    EXPECT_EQ(ballAfterTicks(rig, 100), before);
}

// Nothing brings play back but the player: not the focus coming back, not time.
TEST(LookAway, StaysInTimeoutUntilEscapeAndThenPlayGoesOn) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.runTicks(5);
    rig.game.focusLost();
    const double stopped = ballAfterTicks(rig, 1000);
    EXPECT_TRUE(inTimeout(rig));
    rig.press(Key::timeout);
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Timeout");
    EXPECT_TRUE(rig.window.timerEnabled());
    EXPECT_NE(ballAfterTicks(rig, 5), stopped);
}

// The catch pause runs inside the tick: the timeout waits for its end, and no
// tick after it moves the ball.
TEST(LookAway, DuringACatchPauseTimesOutAsThePauseEnds) {
    GameRig rig;
    rig.loadQuietAndResume();
    setUpCatch(rig);
    bool runningInThePause = false;
    rig.platform.at(0.05, [&] { rig.game.focusLost(); });
    rig.platform.at(0.1, [&] { runningInThePause = !rig.m.inTimeout; });
    rig.runTicks(1);
    ASSERT_EQ(rig.window.at(Control::playerCatchPose).moves, 1);
    EXPECT_TRUE(runningInThePause);
    EXPECT_TRUE(inTimeout(rig));
    const double thrownTo = rig.m.ballX;
    rig.runTicks(100);
    EXPECT_EQ(rig.m.ballX, thrownTo);
}

// The intro's wait comes before play: the first ball would fly to no one.
TEST(LookAway, DuringTheIntroWaitTimesOutAsTheIntroEnds) {
    GameRig rig;
    rig.load();
    rig.platform.at(5, [&] { rig.game.focusLost(); });
    rig.press(Key::timeout);
    EXPECT_NEAR(rig.platform.elapsed(), 20, 1e-9);
    EXPECT_TRUE(inTimeout(rig));
    EXPECT_TRUE(rig.m.resumedOnce);
    rig.press(Key::timeout);
    EXPECT_TRUE(rig.window.timerEnabled());
    EXPECT_EQ(rig.platform.cues.size(), 2u);  // no second intro
}

// The quit prompt open in the announcer's wait: the look-away from it waits
// for the wait to end, after the declined prompt's own tick.
TEST(LookAway, DuringTheQuitPromptInAWaitTimesOutAsTheWaitEnds) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.platform.at(1, [&] {
        rig.game.focusLost();
        rig.platform.answers = {"n"};
        rig.press(Key::quit);
    });
    rig.putBallInTheWood();
    rig.game.tick();
    EXPECT_TRUE(inTimeout(rig));
    EXPECT_EQ(rig.tickDepth(), 0);
}

// What the player does during the wait answers the look-away.
TEST(LookAway, TheToggleDuringTheWaitDecides) {
    struct ToggleCase {
        int escapes;
        bool endsInTimeout;
    };
    for (const auto& [escapes, endsInTimeout] : {ToggleCase{1, true}, ToggleCase{2, false}}) {
        SCOPED_TRACE(escapes);
        GameRig rig;
        rig.loadQuietAndResume();
        setUpCatch(rig);
        rig.platform.at(0.05, [&, escapes = escapes] {
            rig.game.focusLost();
            for (int i = 0; i < escapes; ++i) rig.press(Key::timeout);
        });
        rig.runTicks(1);
        EXPECT_EQ(rig.m.inTimeout, endsInTimeout);
        EXPECT_EQ(rig.window.timerEnabled(), !endsInTimeout);
    }
}

// In timeout the focus may come and go: it changes nothing, and one Escape resumes.
TEST(LookAway, InTimeoutChangesNothing) {
    GameRig rig;
    rig.load("N,150,10,100,N\r\n");
    rig.window.setText(Control::ballSpeedBox, "500");
    rig.game.focusLost();
    EXPECT_TRUE(inTimeout(rig));
    EXPECT_EQ(rig.window.text(Control::ballSpeedBox), "500");  // no toggle read the boxes
    rig.press(Key::timeout);
    EXPECT_TRUE(rig.window.timerEnabled());
}

// Autoplay moves player 1 and the computer plays blue: the rally is for watching.
TEST(LookAway, WhileNobodyPlaysNothingPauses) {
    for (const bool inAWait : {false, true}) {
        SCOPED_TRACE(inAWait);
        GameRig rig;
        rig.load("N,150,10,100,Y\r\n");
        rig.press(Key::timeout);
        ASSERT_TRUE((rig.game.whoPlays(Side::red) == Player::autoplay));
        if (inAWait) {
            rig.putBallInTheWood();  // the point's announcement waits
            rig.platform.at(1, [&] { rig.game.focusLost(); });
            rig.game.tick();
        } else {
            rig.game.focusLost();
        }
        EXPECT_FALSE(rig.m.inTimeout);
        EXPECT_TRUE(rig.window.timerEnabled());
    }
}

// With autoplay on, a second person on blue still plays, against autoplay.
TEST(LookAway, APersonOnBlueAgainstAutoplayIsPaused) {
    GameRig rig;
    rig.load("N,150,10,100,Y\r\n");
    rig.press(Key::handOverBlue);
    rig.press(Key::timeout);
    ASSERT_TRUE((rig.game.whoPlays(Side::red) == Player::autoplay));
    ASSERT_TRUE((rig.game.whoPlays(Side::blue) == Player::person));
    rig.game.focusLost();
    EXPECT_TRUE(inTimeout(rig));
}

}  // namespace
