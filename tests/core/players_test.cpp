// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <vector>

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

// One arrow-key case: red's place before the press, the key, and where red must stand after it.
struct KeyCase {
    double redX, redY;
    Key key;
    double expectedX, expectedY;
};

class ArrowKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ArrowKeys, StepByThePlayerSpeedAndStopAtTheKeyArea) {
    GameRig rig;
    rig.load();
    const auto& c = GetParam();
    // Red is placed directly in the match state before the single press.
    rig.m.side(Side::red).x = c.redX, rig.m.side(Side::red).y = c.redY;
    rig.press(c.key);
    EXPECT_EQ(rig.m.side(Side::red).x, c.expectedX);
    EXPECT_EQ(rig.m.side(Side::red).y, c.expectedY);
}

// With the loaded player speed of 150 a free step is 150 (5000 to 5150), and the key area clamps:
// right stops at 11500 (11400 would reach 11550), left at 0, up at 7100 (7200 would reach 7050),
// down at 10700; any other key moves nothing.
INSTANTIATE_TEST_SUITE_P(Bounds, ArrowKeys,
                         testing::Values(KeyCase{11400, 9000, Key::right, 11500, 9000},
                                         KeyCase{5000, 9000, Key::right, 5150, 9000},
                                         KeyCase{100, 9000, Key::left, 0, 9000},
                                         KeyCase{5000, 7100, Key::up, 5000, 7100},
                                         KeyCase{5000, 7200, Key::up, 5000, 7100},
                                         KeyCase{5000, 10600, Key::down, 5000, 10700},
                                         KeyCase{5000, 9000, Key::other, 5000, 9000}));

// Keys change the match state at once; the sprite follows at the next tick.
TEST(ArrowKeys, InTimeoutMovePlayer1OnlyWhenPlayResumes) {
    GameRig rig;
    // The second setting is the player speed, 150, and loading leaves play in timeout, so right
    // moves red from 2200 to 2350 in the state only.
    rig.load("N,150,10,100,N\r\n");
    rig.press(Key::right);
    EXPECT_EQ(rig.m.side(Side::red).x, 2350);
    EXPECT_EQ(rig.window.at(Control::playerSprite).moves, 0);
    // Ten ticks in timeout still leave the sprite undrawn.
    rig.runTicks(10);
    EXPECT_EQ(rig.window.at(Control::playerSprite).moves, 0);
    // The timeout key resumes play, and the next tick draws red at its new place.
    rig.press(Key::timeout);
    rig.runTicks(1);
    EXPECT_EQ(rig.window.at(Control::playerSprite).left, 2350);
}

// Player 1 on turn with the returning ball 100 to the right of him after the
// flight step: one catch, then the throw takes the ball out of reach.
void setUpCatch(GameRig& rig) {
    // On the tick the ball flies left from 5200 to 5100, 100 right of red at 5000 and level with
    // him; blue stands far off.
    rig.loadQuietAndResume();
    auto& m = rig.m;
    m.turn = Side::red;
    m.side(Side::red).x = 5000, m.side(Side::red).y = 9000;
    m.side(Side::blue).x = 9000, m.side(Side::blue).y = 7100;
    m.ballX = 5200, m.ballY = 9000, m.xDirection = -1, m.ballSpeed = 100, m.ySpeed = 0;
}

// Each catch moves the catch pose once, so its move count is the number of catches.
int catches(GameRig& rig) { return rig.window.at(Control::playerCatchPose).moves; }

// Space decides up or down; the height step is drawn, 1 to 15.
TEST(Catch, SwingDecidesTheThrowsDirectionAndChanceItsHeight) {
    struct SwingCase {
        std::vector<Key> keys;
        int yDirection;
        double chance, ySpeed;
    };
    // The later of Space and Down sets the direction (Down then Space throws up, no key throws
    // down), and the step is the chance times 15 rounded down plus 1: 0 gives 1, 0.3 gives 5, 0.5
    // gives 8, 0.99 gives 15.
    for (const auto& [keys, yDirection, chance, ySpeed] :
         {SwingCase{{}, 1, 0.0, 1}, SwingCase{{Key::throwUp}, -1, 0.99, 15},
          SwingCase{{Key::throwUp, Key::down}, 1, 0.5, 8},
          SwingCase{{Key::down, Key::throwUp}, -1, 0.3, 5}}) {
        GameRig rig;
        setUpCatch(rig);
        // The only random draw here decides the height step.
        rig.platform.randoms = {chance};
        for (const Key k : keys) rig.press(k);
        rig.game.tick();
        EXPECT_EQ(catches(rig), 1);
        EXPECT_EQ(rig.m.xDirection, 1);
        EXPECT_EQ(rig.m.yDirection, yDirection) << keys.size();
        EXPECT_EQ(rig.m.ySpeed, ySpeed) << chance;
        EXPECT_EQ(rig.m.ballX, 5200);      // caught at 5100, thrown one ball step on
        EXPECT_EQ(rig.m.turn, Side::red);  // the catcher stays on turn
    }
}

TEST(Catch, SpacePressedDuringTheCatchPauseThrowsUp) {
    GameRig rig;
    setUpCatch(rig);
    rig.m.catchPauseFifths = 1;
    // Halfway through the one-fifth catch pause, Space is still taken in time to turn the throw
    // upward.
    rig.platform.at(rig.platform.elapsed() + 0.1, [&] { rig.press(Key::throwUp); });
    rig.game.tick();
    EXPECT_EQ(catches(rig), 1);
    EXPECT_EQ(rig.m.yDirection, -1);
    EXPECT_FALSE(rig.window.isVisible(Control::playerCatchPose));  // the pose blinks only during the pause
}

TEST(Catch, ThePoseCoversThePlayerDuringThePause) {
    GameRig rig;
    setUpCatch(rig);
    rig.m.catchPauseFifths = 1;
    bool shownDuringPause = false;
    // Sampled halfway through the pause, the pose must be visible and placed over red at 5000,
    // 9000.
    rig.platform.at(rig.platform.elapsed() + 0.1, [&] {
        shownDuringPause = rig.window.isVisible(Control::playerCatchPose) &&
                           rig.window.at(Control::playerCatchPose).left == 5000 &&
                           rig.window.at(Control::playerCatchPose).top == 9000;
    });
    rig.game.tick();
    EXPECT_TRUE(shownDuringPause);
}

TEST(Catch, WindowIsStrictAndOnlyForTheSideOnTurn) {
    struct WindowCase {
        double dx, dy;
        Side turn;
        bool caught;
    };
    // After the flight step the ball sits dx, dy from red: 149 and -149 catch while 150 and -150
    // do not, a dy of 474 catches while 475 and -475 do not, and a blue turn stops even a ball
    // right on red.
    for (const auto& c : {WindowCase{149, 0, Side::red, true}, WindowCase{150, 0, Side::red, false},
                          WindowCase{-149, 0, Side::red, true}, WindowCase{-150, 0, Side::red, false},
                          WindowCase{0, 474, Side::red, true}, WindowCase{0, 475, Side::red, false},
                          WindowCase{0, -475, Side::red, false}, WindowCase{0, 0, Side::blue, false}}) {
        GameRig rig;
        setUpCatch(rig);
        // The extra 100 is undone by the ball's leftward flight step.
        rig.m.ballX = 5000 + c.dx + 100, rig.m.ballY = 9000 + c.dy, rig.m.turn = c.turn;
        rig.game.tick();
        EXPECT_EQ(catches(rig) > 0, c.caught)
            << c.dx << "," << c.dy << (c.turn == Side::red ? " player on turn" : " computer on turn");
    }
}

TEST(Catch, TheComputerCatchesOnlyOnItsTurn) {
    for (const Side turn : {Side::blue, Side::red}) {
        GameRig rig;
        setUpCatch(rig);
        // Red moves to y 7100, 1900 above the ball, so only the computer, now at red's old place,
        // is near it.
        rig.m.turn = turn, rig.m.side(Side::red).x = 5000, rig.m.side(Side::red).y = 7100;
        rig.m.side(Side::blue).x = 5000, rig.m.side(Side::blue).y = 9000;
        rig.platform.randoms = {0.99, 0.7};  // the throw's height step 15, then down
        rig.game.tick();
        EXPECT_EQ(rig.window.at(Control::computerCatchPose).moves, turn == Side::blue ? 1 : 0);
        EXPECT_EQ(catches(rig), 0);
        // On blue's turn the computer throws the ball back right; on red's turn it keeps flying
        // left uncaught.
        EXPECT_EQ(rig.m.xDirection, turn == Side::blue ? 1 : -1);
        if (turn == Side::blue) {
            EXPECT_EQ(rig.m.ySpeed, 15);
            EXPECT_EQ(rig.m.yDirection, 1);
        }
    }
}

// A throw that leaves the ball inside the window is caught again in the same
// tick, each time with its pause.
TEST(Catch, RepeatsInOneTickUntilTheBallLeavesTheWindow) {
    // From 140 left of red each throw moves the ball one step right and it is caught again while
    // within 150: at speed 50 it is caught at 4860, 4910 up to 5110 and leaves at 5160 after six
    // catches; at 100 at 4860, 4960, 5060, leaving at 5160 after three, each catch pausing a fifth
    // of a second.
    for (const auto& [ballSpeed, expected] : {std::pair{50.0, 6}, std::pair{100.0, 3}}) {
        GameRig rig;
        setUpCatch(rig);
        rig.m.ballSpeed = ballSpeed;
        rig.m.ballX = 4860 + ballSpeed;  // 140 below red's x after the flight step
        rig.m.catchPauseFifths = 1;
        const double before = rig.platform.elapsed();
        rig.game.tick();
        EXPECT_EQ(catches(rig), expected);
        EXPECT_EQ(rig.m.ballX, 4860 + expected * ballSpeed);
        EXPECT_NEAR(rig.platform.elapsed() - before, expected * 0.2, 1e-9);
    }
}

TEST(Autoplay, StepsTowardTheBallButNoFurtherRightThan6000) {
    // 5995 plus the drawn step of 15 would pass 6000, and 6100 and 8000 start past it; each ends
    // at exactly 6000.
    for (const double redX : {5995.0, 6100.0, 8000.0}) {
        GameRig rig;
        rig.load("N,150,10,100,Y\r\n");
        // The fifth setting, Y, makes red play itself; toggling the timeout starts play.
        rig.game.toggleTimeout();
        rig.m.turn = Side::blue, rig.m.side(Side::red).x = redX, rig.m.side(Side::red).y = 9000;
        rig.m.ballX = 9000, rig.m.ballY = 9000, rig.m.ballSpeed = 0, rig.m.ySpeed = 0, rig.m.xDirection = 1;
        rig.platform.randoms = {0.99, 0.5};  // a step of 15, then the swing draw
        rig.game.tick();
        EXPECT_EQ(rig.m.side(Side::red).x, 6000) << redX;
        EXPECT_EQ(rig.m.side(Side::red).y, 9000);
        EXPECT_FALSE(rig.m.side(Side::red).throwUp);
    }
}

TEST(Autoplay, ChasesTheBallOnBothAxesWithAFreshStepEach) {
    GameRig rig;
    rig.load("N,150,10,100,Y\r\n");
    rig.game.toggleTimeout();
    rig.m.turn = Side::blue, rig.m.side(Side::red).x = 3000, rig.m.side(Side::red).y = 9000;
    rig.m.ballX = 1000, rig.m.ballY = 8000, rig.m.ballSpeed = 0, rig.m.ySpeed = 0, rig.m.xDirection = 1;
    rig.platform.randoms = {0.0, 0.99, 0.1};  // steps of 1 and 15, then a swing up
    rig.game.tick();
    // The draw of 0 gives a step of 1 toward the ball's x (3000 to 2999) and 0.99 a step of 15
    // toward its y (9000 to 8985).
    EXPECT_EQ(rig.m.side(Side::red).x, 2999);
    EXPECT_EQ(rig.m.side(Side::red).y, 8985);
    // A swing draw of 0.1 sets the throw upward, where 0.5 in the previous test left it down.
    EXPECT_TRUE(rig.m.side(Side::red).throwUp);
}

TEST(ComputerPlayer, ChasesByItsSpeedOnEachAxisWithinItsArea) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.turn = Side::red, rig.m.side(Side::red).x = 0, rig.m.side(Side::red).y = 7100;
    // A step of 10 toward the ball would take blue to 11505, 7095; its area clamps that to 11500,
    // 7100, and the sprite is drawn there in the same tick.
    rig.m.side(Side::blue).x = 11495, rig.m.side(Side::blue).y = 7105, rig.m.computerSpeed = 10;
    rig.m.ballX = 13000, rig.m.ballY = 6500, rig.m.ballSpeed = 0, rig.m.ySpeed = 0, rig.m.xDirection = 1;
    rig.game.tick();
    EXPECT_EQ(rig.m.side(Side::blue).x, 11500);
    EXPECT_EQ(rig.m.side(Side::blue).y, 7100);
    EXPECT_EQ(rig.window.at(Control::computerSprite).left, 11500);
}

}  // namespace
