#include <gtest/gtest.h>

#include "case_name.h"

#include "game_rig.h"

namespace {

// A rally situation one tick from its outcome: the ball stands where the
// flight step would put it (no speed), the players far from it on the
// vertical axis so that nobody catches.
struct RallyCase {
    const char* name;
    double ballx, bally;
    int xdir, turn;
    double manx, compx;
    const char* hitmsg;  // "" when the ball stays in play
    int pts1, pts2;
};

class RallyRules : public testing::TestWithParam<RallyCase> {
protected:
    void SetUp() override {
        rig.loadQuietAndResume();
        const auto& c = GetParam();
        auto& m = rig.m;
        m.ballx = c.ballx, m.bally = c.bally, m.xdir = c.xdir, m.turn = c.turn;
        m.manx = c.manx, m.compx = c.compx;
        m.many = m.compy = c.bally < 8000 ? 10700 : 7100;
        m.ballspeed = 0, m.yspeed = 0;
    }
    GameRig rig;
};

TEST_P(RallyRules, AwardThePointAgainstTheRightSide) {
    const auto& c = GetParam();
    rig.game.Timer1_Timer();
    EXPECT_EQ(rig.m.hitmsg, c.hitmsg);
    EXPECT_EQ(rig.m.pts1, c.pts1);
    EXPECT_EQ(rig.m.pts2, c.pts2);
    if (std::string(c.hitmsg).empty()) return;
    const bool playerWon = c.pts1 == 1;
    EXPECT_EQ(rig.m.msg, std::string("Announcer Says:\r\n\r\n") + c.hitmsg +
                             (playerWon ? "Point for Player 1" : "Point for Computer") + "\r\n");
    EXPECT_EQ(rig.m.turn, playerWon ? 0 : 1);  // the winner serves
}

INSTANTIATE_TEST_SUITE_P(
    Court, RallyRules,
    testing::Values(
        RallyCase{"PadAboveAtFrontWall", 14800, 6399, 1, 0, 2000, 2000, "Hit Pad - ", 0, 1},
        RallyCase{"PadLimitAboveRebounds", 14800, 6400, 1, 0, 2000, 2000, "", 0, 0},
        RallyCase{"PadLimitBelowRebounds", 14800, 10700, 1, 1, 2000, 2000, "", 0, 0},
        RallyCase{"PadBelowAtFrontWall", 14800, 10701, 1, 1, 2000, 2000, "Hit Pad - ", 1, 0},
        RallyCase{"AboveScreenAtFrontWallIsPad", 14800, 5000, 1, 0, 2000, 2000, "Hit Pad - ", 0, 1},
        RallyCase{"ScreenTowardWall", 8000, 5979, 1, 0, 2000, 2000, "Hit Screen - ", 0, 1},
        RallyCase{"ScreenLineItselfIsInPlay", 8000, 5980, 1, 0, 2000, 2000, "", 0, 0},
        RallyCase{"ScreenFlyingBackCountsAgainstThrower", 8000, 5979, -1, 1, 2000, 2000, "Hit Screen - ", 0, 1},
        RallyCase{"WoodTowardWall", 8000, 11281, 1, 1, 2000, 2000, "Hit Wood - ", 1, 0},
        RallyCase{"WoodLineItselfIsInPlay", 8000, 11280, 1, 1, 2000, 2000, "", 0, 0},
        RallyCase{"CaromCountsAgainstCatcher", 8000, 11281, -1, 1, 2000, 2000, "Carom Scores - ", 1, 0},
        RallyCase{"BehindBackLineButNotPastPlayer", 10, 9000, -1, 0, 0, 2000, "", 0, 0},
        RallyCase{"PastPlayer1", -5, 9000, -1, 0, 0, 2000, "Missed Ball --- ", 0, 1},
        RallyCase{"LeftExactlyAtComputer", 15, 9000, -1, 1, 2000, 15, "", 0, 0},
        RallyCase{"PastComputer", 14, 9000, -1, 1, 2000, 15, "Missed Ball --- ", 1, 0},
        RallyCase{"BackLineNeedsTheSideOnTurn", -5, 9000, -1, 1, 0, -10, "", 0, 0}),
    CaseName{});

TEST(Serve, PassesToThePointsWinnerAtTheServersPlace) {
    GameRig rig;
    rig.loadQuietAndResume();
    auto& m = rig.m;
    const auto woodTowardWall = [&] {
        m.ballx = 8000, m.bally = 11300, m.xdir = 1, m.ballspeed = 0, m.yspeed = 0;
        rig.game.Timer1_Timer();
    };
    woodTowardWall();  // player 1 threw it
    EXPECT_EQ(m.turn, 1);
    EXPECT_EQ(m.compx, 2200);
    EXPECT_EQ(m.compy, 10500);
    EXPECT_EQ(m.manx, 2000);
    EXPECT_EQ(m.many, 9000);
    woodTowardWall();  // the computer threw it
    EXPECT_EQ(m.turn, 0);
    EXPECT_EQ(m.manx, 2200);
    EXPECT_EQ(m.many, 10500);
    EXPECT_EQ(m.compx, 2000);
    EXPECT_EQ(m.compy, 9000);
    EXPECT_EQ(m.pts1, 1);
    EXPECT_EQ(m.pts2, 1);
}

TEST(FrontWall, ReboundsFromExactlyTheWallAndPassesTheTurn) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.ballx = 14700, rig.m.bally = 8000, rig.m.ballspeed = 100, rig.m.yspeed = 0;
    rig.platform.randoms = {0.99, 0.2};  // yspeed 15, then up
    rig.game.Timer1_Timer();
    EXPECT_EQ(rig.platform.beeps, 1);
    EXPECT_EQ(rig.m.ballx, 14775);
    EXPECT_EQ(rig.m.xdir, -1);
    EXPECT_EQ(rig.m.yspeed, 15);
    EXPECT_EQ(rig.m.ydir, -1);
    EXPECT_EQ(rig.m.turn, 1);
    EXPECT_EQ(rig.window.at(Control::pelota).left, 14775);
}

TEST(BackLine, BeepsAndChecksOnEveryTickBehindItUntilTheMiss) {
    GameRig rig;
    rig.loadQuietAndResume();
    auto& m = rig.m;
    m.manx = 0, m.many = 7100, m.ballx = 60, m.bally = 9000, m.xdir = -1, m.ballspeed = 25, m.yspeed = 0;
    rig.game.Timer1_Timer();  // 35: not yet behind the line
    rig.game.Timer1_Timer();  // 10
    EXPECT_EQ(rig.platform.beeps, 1);
    EXPECT_EQ(m.pts2, 0);
    rig.game.Timer1_Timer();  // -15: past player 1
    EXPECT_EQ(rig.platform.beeps, 2);
    EXPECT_EQ(m.pts2, 1);
}

// A point awarded by check does not end the tick: the ball is drawn at the
// serve position and the players at their new places.
TEST(PointOrder, APadHitDrawsTheNextPointInTheSameTick) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.ballx = 14800, rig.m.bally = 6000, rig.m.ballspeed = 0, rig.m.yspeed = 0;
    rig.game.Timer1_Timer();
    EXPECT_EQ(rig.m.pts2, 1);
    EXPECT_EQ(rig.window.at(Control::pelota).left, 2700);
    EXPECT_EQ(rig.window.at(Control::pelota).top, 10300);
    EXPECT_EQ(rig.window.at(Control::man2).left, 2200 + 10);  // served from 2200, one step toward the ball
    EXPECT_EQ(rig.m.xdir, 1);
}

// A point awarded by the rally tests ends the tick: the ball keeps its last
// drawn place, and the next tick flies one step from the serve position.
TEST(PointOrder, ARallyTestPointLeavesTheBallWhereItWasDrawn) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.ballx = 8000, rig.m.bally = 11200, rig.m.ballspeed = 0, rig.m.yspeed = 100, rig.m.ydir = 1;
    rig.window.move(Control::pelota, 8000, 11200);
    const int moves = rig.window.at(Control::pelota).moves;
    rig.game.Timer1_Timer();
    EXPECT_EQ(rig.m.hitmsg, "Hit Wood - ");
    EXPECT_EQ(rig.window.at(Control::pelota).moves, moves);
    rig.game.Timer1_Timer();
    EXPECT_EQ(rig.window.at(Control::pelota).left, 2700 + 100);
    EXPECT_EQ(rig.window.at(Control::pelota).top, 10300 - rig.m.yspeed);
}

// Starting upward from the serve position, even the slowest ball at the
// steepest climb meets the front wall between the pads.
TEST(Serve, AnUntouchedServeReachesTheFrontWallInsideThePads) {
    for (const double ballspeed : {50.0, 100.0, 200.0}) {
        for (int yspeed = 5; yspeed <= 14; ++yspeed) {
            GameRig rig;
            rig.loadQuietAndResume();
            rig.m.ballspeed = ballspeed, rig.m.yspeed = yspeed;
            ASSERT_TRUE(rig.runUntil([&] { return rig.m.xdir == -1 || rig.m.pts1 + rig.m.pts2 > 0; }));
            EXPECT_EQ(rig.m.pts1 + rig.m.pts2, 0) << ballspeed << " " << yspeed;
        }
    }
}

}  // namespace
