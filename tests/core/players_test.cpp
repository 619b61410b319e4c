#include <memory>

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

struct KeyCase {
    double manx, many;
    int keyCode;
    double expectedX, expectedY;
};

class ArrowKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ArrowKeys, StepByThePlayerSpeedAndStopAtTheKeyArea) {
    GameRig rig;
    rig.load();
    const auto& c = GetParam();
    rig.m.manx = c.manx, rig.m.many = c.many;
    rig.press(c.keyCode);
    EXPECT_EQ(rig.m.manx, c.expectedX);
    EXPECT_EQ(rig.m.many, c.expectedY);
}

INSTANTIATE_TEST_SUITE_P(Bounds, ArrowKeys,
                         testing::Values(KeyCase{11400, 9000, key::Right, 11500, 9000},
                                         KeyCase{5000, 9000, key::Right, 5150, 9000},
                                         KeyCase{100, 9000, key::Left, 0, 9000},
                                         KeyCase{5000, 7100, key::Up, 5000, 7100},
                                         KeyCase{5000, 7200, key::Up, 5000, 7100},
                                         KeyCase{5000, 10600, key::Down, 5000, 10700},
                                         KeyCase{5000, 9000, 65, 5000, 9000}));

// Keys change the match state at once; the sprite follows at the next tick.
TEST(ArrowKeys, InTimeoutMovePlayer1OnlyWhenPlayResumes) {
    GameRig rig;
    rig.load("N,150,10,100,N\r\n");
    rig.press(key::Right);
    EXPECT_EQ(rig.m.manx, 2350);
    EXPECT_EQ(rig.window.at(Control::Man).moves, 0);
    rig.runTicks(10);
    EXPECT_EQ(rig.window.at(Control::Man).moves, 0);
    rig.press(key::Escape);
    rig.runTicks(1);
    EXPECT_EQ(rig.window.at(Control::Man).left, 2350);
}

// Player 1 on turn with the returning ball 100 to the right of him after the
// flight step: one catch, then the throw takes the ball out of reach.
std::unique_ptr<GameRig> catchSituation() {
    auto rig = std::make_unique<GameRig>();
    rig->loadQuietAndResume();
    auto& m = rig->m;
    m.turn = 0, m.manx = 5000, m.many = 9000, m.compx = 9000, m.compy = 7100;
    m.ballx = 5200, m.bally = 9000, m.xdir = -1, m.ballspeed = 100, m.yspeed = 0;
    return rig;
}

int catches(GameRig& rig) { return rig.window.at(Control::man3).moves; }

TEST(Catch, SwingDecidesTheThrowsHeight) {
    struct SwingCase {
        std::vector<int> keys;
        int ydir;
    };
    for (const auto& [keys, ydir] : {SwingCase{{}, 1}, SwingCase{{key::Space}, -1},
                                     SwingCase{{key::Space, key::Down}, 1}, SwingCase{{key::Down, key::Space}, -1}}) {
        auto rigHolder = catchSituation();
        auto& rig = *rigHolder;
        for (const int k : keys) rig.press(k);
        rig.game.Timer1_Timer();
        EXPECT_EQ(catches(rig), 1);
        EXPECT_EQ(rig.m.xdir, 1);
        EXPECT_EQ(rig.m.ydir, ydir) << keys.size();
        EXPECT_EQ(rig.m.ballx, 5200);  // caught at 5100, thrown one ball step on
        EXPECT_EQ(rig.m.turn, 0);      // the catcher stays on turn
    }
}

TEST(Catch, SpacePressedDuringTheCatchPauseThrowsUp) {
    auto rigHolder = catchSituation();
    auto& rig = *rigHolder;
    rig.m.pausetime = 1;
    rig.platform.at(rig.platform.elapsed() + 0.1, [&] { rig.press(key::Space); });
    rig.game.Timer1_Timer();
    EXPECT_EQ(catches(rig), 1);
    EXPECT_EQ(rig.m.ydir, -1);
    EXPECT_FALSE(rig.window.isVisible(Control::man3));  // the pose blinks only during the pause
}

TEST(Catch, ThePoseCoversThePlayerDuringThePause) {
    auto rigHolder = catchSituation();
    auto& rig = *rigHolder;
    rig.m.pausetime = 1;
    bool shownDuringPause = false;
    rig.platform.at(rig.platform.elapsed() + 0.1, [&] {
        shownDuringPause = rig.window.isVisible(Control::man3) && rig.window.at(Control::man3).left == 5000 &&
                           rig.window.at(Control::man3).top == 9000;
    });
    rig.game.Timer1_Timer();
    EXPECT_TRUE(shownDuringPause);
}

TEST(Catch, WindowIsStrictAndOnlyForTheSideOnTurn) {
    struct WindowCase {
        double dx, dy;
        int turn;
        bool caught;
    };
    for (const auto& c : {WindowCase{149, 0, 0, true}, WindowCase{150, 0, 0, false}, WindowCase{-149, 0, 0, true},
                          WindowCase{-150, 0, 0, false}, WindowCase{0, 474, 0, true}, WindowCase{0, 475, 0, false},
                          WindowCase{0, -475, 0, false}, WindowCase{0, 0, 1, false}}) {
        auto rigHolder = catchSituation();
        auto& rig = *rigHolder;
        rig.m.ballx = 5000 + c.dx + 100, rig.m.bally = 9000 + c.dy, rig.m.turn = c.turn;
        rig.game.Timer1_Timer();
        EXPECT_EQ(catches(rig) > 0, c.caught) << c.dx << "," << c.dy << " turn " << c.turn;
    }
}

TEST(Catch, TheComputerCatchesOnlyOnItsTurn) {
    for (const int turn : {1, 0}) {
        auto rigHolder = catchSituation();
        auto& rig = *rigHolder;
        rig.m.turn = turn, rig.m.manx = 5000, rig.m.many = 7100;
        rig.m.compx = 5000, rig.m.compy = 9000;
        rig.game.Timer1_Timer();
        EXPECT_EQ(rig.window.at(Control::man4).moves, turn == 1 ? 1 : 0);
        EXPECT_EQ(catches(rig), 0);
        EXPECT_EQ(rig.m.xdir, turn == 1 ? 1 : -1);
    }
}

// A throw that leaves the ball inside the window is caught again in the same
// tick, each time with its pause.
TEST(Catch, RepeatsInOneTickUntilTheBallLeavesTheWindow) {
    for (const auto& [ballspeed, expected] : {std::pair{50.0, 6}, std::pair{100.0, 3}}) {
        auto rigHolder = catchSituation();
        auto& rig = *rigHolder;
        rig.m.ballspeed = ballspeed;
        rig.m.ballx = 4860 + ballspeed;  // 140 below manx after the flight step
        rig.m.pausetime = 1;
        const double before = rig.platform.elapsed();
        rig.game.Timer1_Timer();
        EXPECT_EQ(catches(rig), expected);
        EXPECT_EQ(rig.m.ballx, 4860 + expected * ballspeed);
        EXPECT_NEAR(rig.platform.elapsed() - before, expected * 0.2, 1e-9);
    }
}

TEST(Autoplay, StepsTowardTheBallButNoFurtherRightThan6000) {
    for (const double manx : {5995.0, 6100.0, 8000.0}) {
        GameRig rig;
        rig.load("N,150,10,100,Y\r\n");
        rig.game.timeout_click();
        rig.m.turn = 1, rig.m.manx = manx, rig.m.many = 9000;
        rig.m.ballx = 9000, rig.m.bally = 9000, rig.m.ballspeed = 0, rig.m.yspeed = 0, rig.m.xdir = 1;
        rig.platform.randoms = {0.99, 0.5};  // a step of 15, then the swing draw
        rig.game.Timer1_Timer();
        EXPECT_EQ(rig.m.manx, 6000) << manx;
        EXPECT_EQ(rig.m.many, 9000);
        EXPECT_EQ(rig.m.swing, 0);
    }
}

TEST(Autoplay, ChasesTheBallOnBothAxesWithAFreshStepEach) {
    GameRig rig;
    rig.load("N,150,10,100,Y\r\n");
    rig.game.timeout_click();
    rig.m.turn = 1, rig.m.manx = 3000, rig.m.many = 9000;
    rig.m.ballx = 1000, rig.m.bally = 8000, rig.m.ballspeed = 0, rig.m.yspeed = 0, rig.m.xdir = 1;
    rig.platform.randoms = {0.0, 0.99, 0.1};  // steps of 1 and 15, then a swing up
    rig.game.Timer1_Timer();
    EXPECT_EQ(rig.m.manx, 2999);
    EXPECT_EQ(rig.m.many, 8985);
    EXPECT_EQ(rig.m.swing, 1);
}

TEST(ComputerPlayer, ChasesByItsSpeedOnEachAxisWithinItsArea) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.turn = 0, rig.m.manx = 0, rig.m.many = 7100;
    rig.m.compx = 11495, rig.m.compy = 7105, rig.m.compspeed = 10;
    rig.m.ballx = 13000, rig.m.bally = 6500, rig.m.ballspeed = 0, rig.m.yspeed = 0, rig.m.xdir = 1;
    rig.game.Timer1_Timer();
    EXPECT_EQ(rig.m.compx, 11500);
    EXPECT_EQ(rig.m.compy, 7100);
    EXPECT_EQ(rig.window.at(Control::man2).left, 11500);
}

}  // namespace
