// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "case_name.h"

#include "game_rig.h"

namespace {

// A rally situation one tick from its outcome: the ball stands where the
// flight step would put it (no speed), the players far from it on the
// vertical axis so that nobody catches.
struct RallyCase {
    const char* name;
    double ballX, ballY;
    int xDirection;
    Side turn;
    double redX, blueX;
    const char* hitText;  // "" when the ball stays in play
    int beeps;            // 1 when the ball is past the front wall or the back line
    int redPoints, bluePoints;
};

class RallyRules : public testing::TestWithParam<RallyCase> {
protected:
    void SetUp() override {
        rig.loadQuietAndResume();
        const auto& c = GetParam();
        auto& m = rig.m;
        m.ballX = c.ballX, m.ballY = c.ballY, m.xDirection = c.xDirection, m.turn = c.turn;
        m.side(Side::red).x = c.redX, m.side(Side::blue).x = c.blueX;
        m.side(Side::red).y = m.side(Side::blue).y = c.ballY < 8000 ? 10700 : 7100;
        m.ballSpeed = 0, m.ySpeed = 0;
    }
    GameRig rig;
};

TEST_P(RallyRules, AwardThePointAgainstTheRightSide) {
    const auto& c = GetParam();
    rig.game.tick();
    EXPECT_EQ(rig.m.hitText, c.hitText);
    EXPECT_EQ(rig.platform.beeps, c.beeps);
    EXPECT_EQ(rig.m.side(Side::red).points, c.redPoints);
    EXPECT_EQ(rig.m.side(Side::blue).points, c.bluePoints);
    if (std::string(c.hitText).empty()) return;
    const bool redWon = c.redPoints == 1;
    EXPECT_EQ(rig.window.announcements.back(), std::string("Announcer Says:\r\n\r\n") + c.hitText +
                                                   (redWon ? "Point for Player 1" : "Point for Computer") +
                                                   "\r\n");
    EXPECT_EQ(rig.m.turn, redWon ? Side::red : Side::blue);  // the winner serves
}

INSTANTIATE_TEST_SUITE_P(
    Court, RallyRules,
    testing::Values(
        RallyCase{"FrontWallLineItselfSetsNothingOff", 14775, 8000, 1, Side::red, 2000, 2000, "", 0, 0, 0},
        RallyCase{"PadAboveAtFrontWall", 14800, 6399, 1, Side::red, 2000, 2000, "Hit Pad - ", 1, 0, 1},
        RallyCase{"PadLimitAboveRebounds", 14800, 6400, 1, Side::red, 2000, 2000, "", 1, 0, 0},
        RallyCase{"PadLimitBelowRebounds", 14800, 10700, 1, Side::blue, 2000, 2000, "", 1, 0, 0},
        RallyCase{"PadBelowAtFrontWall", 14800, 10701, 1, Side::blue, 2000, 2000, "Hit Pad - ", 1, 1, 0},
        RallyCase{"AboveScreenAtFrontWallIsPad", 14800, 5000, 1, Side::red, 2000, 2000, "Hit Pad - ", 1, 0,
                  1},
        RallyCase{"ScreenTowardWall", 8000, 5979, 1, Side::red, 2000, 2000, "Hit Screen - ", 0, 0, 1},
        RallyCase{"ScreenLineItselfIsInPlay", 8000, 5980, 1, Side::red, 2000, 2000, "", 0, 0, 0},
        RallyCase{"ScreenFlyingBackCountsAgainstThrower", 8000, 5979, -1, Side::blue, 2000, 2000,
                  "Hit Screen - ", 0, 0, 1},
        RallyCase{"WoodTowardWall", 8000, 11281, 1, Side::blue, 2000, 2000, "Hit Wood - ", 0, 1, 0},
        RallyCase{"WoodLineItselfIsInPlay", 8000, 11280, 1, Side::blue, 2000, 2000, "", 0, 0, 0},
        RallyCase{"CaromCountsAgainstCatcher", 8000, 11281, -1, Side::blue, 2000, 2000, "Carom Scores - ", 0,
                  1, 0},
        RallyCase{"BehindBackLineButNotPastPlayer", 10, 9000, -1, Side::red, 0, 2000, "", 1, 0, 0},
        RallyCase{"BackLineItselfIsInPlay", 20, 9000, -1, Side::red, 2000, 2000, "", 0, 0, 0},
        RallyCase{"LevelWithPlayer1", 15, 9000, -1, Side::red, 15, 2000, "", 1, 0, 0},
        RallyCase{"PastPlayer1", -5, 9000, -1, Side::red, 0, 2000, "Missed Ball --- ", 1, 0, 1},
        RallyCase{"LeftExactlyAtComputer", 15, 9000, -1, Side::blue, 2000, 15, "", 1, 0, 0},
        RallyCase{"PastComputer", 14, 9000, -1, Side::blue, 2000, 15, "Missed Ball --- ", 1, 1, 0},
        RallyCase{"BackLineNeedsTheSideOnTurn", -5, 9000, -1, Side::blue, 0, -10, "", 1, 0, 0}),
    CaseName{});

TEST(Serve, PassesToThePointsWinnerAtTheServersPlace) {
    GameRig rig;
    rig.loadQuietAndResume();
    auto& m = rig.m;
    const auto woodTowardWall = [&] {
        rig.putBallInTheWood();
        rig.game.tick();
    };
    woodTowardWall();  // player 1 threw it
    EXPECT_EQ(m.turn, Side::blue);
    EXPECT_EQ(m.side(Side::blue).x, 2200);
    EXPECT_EQ(m.side(Side::blue).y, 10500);
    EXPECT_EQ(m.side(Side::red).x, 2000);
    EXPECT_EQ(m.side(Side::red).y, 9000);
    woodTowardWall();  // the computer threw it
    EXPECT_EQ(m.turn, Side::red);
    EXPECT_EQ(m.side(Side::red).x, 2200);
    EXPECT_EQ(m.side(Side::red).y, 10500);
    EXPECT_EQ(m.side(Side::blue).x, 2000);
    EXPECT_EQ(m.side(Side::blue).y, 9000);
    EXPECT_EQ(m.side(Side::red).points, 1);
    EXPECT_EQ(m.side(Side::blue).points, 1);
}

TEST(FrontWall, ReboundsFromExactlyTheWallAndPassesTheTurn) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.ballX = 14700, rig.m.ballY = 8000, rig.m.ballSpeed = 100, rig.m.ySpeed = 0;
    rig.platform.randoms = {0.99, 0.2};  // ySpeed 15, then up
    rig.game.tick();
    EXPECT_EQ(rig.platform.beeps, 1);
    EXPECT_EQ(rig.m.ballX, 14775);
    EXPECT_EQ(rig.m.xDirection, -1);
    EXPECT_EQ(rig.m.ySpeed, 15);
    EXPECT_EQ(rig.m.yDirection, -1);
    EXPECT_EQ(rig.m.turn, Side::blue);
    EXPECT_EQ(rig.window.at(Control::ball).left, 14775);
}

TEST(BackLine, BeepsAndChecksOnEveryTickBehindItUntilTheMiss) {
    GameRig rig;
    rig.loadQuietAndResume();
    auto& m = rig.m;
    m.side(Side::red).x = 0, m.side(Side::red).y = 7100;
    m.ballX = 60, m.ballY = 9000, m.xDirection = -1, m.ballSpeed = 25, m.ySpeed = 0;
    rig.game.tick();  // 35: not yet behind the line
    rig.game.tick();  // 10
    EXPECT_EQ(rig.platform.beeps, 1);
    EXPECT_EQ(m.side(Side::blue).points, 0);
    rig.game.tick();  // -15: past player 1
    EXPECT_EQ(rig.platform.beeps, 2);
    EXPECT_EQ(m.side(Side::blue).points, 1);
}

// A point lost at the front wall or the back line does not end the tick: the
// ball is drawn at the serve position and the players at their new places.
TEST(PointOrder, APadHitDrawsTheNextPointInTheSameTick) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.ballX = 14800, rig.m.ballY = 6000, rig.m.ballSpeed = 0, rig.m.ySpeed = 0;
    rig.game.tick();
    EXPECT_EQ(rig.m.side(Side::blue).points, 1);
    EXPECT_EQ(rig.window.at(Control::ball).left, 2700);
    EXPECT_EQ(rig.window.at(Control::ball).top, 10300);
    EXPECT_EQ(rig.window.at(Control::computerSprite).left,
              2200 + 10);  // served from 2200, one step toward the ball
    EXPECT_EQ(rig.m.xDirection, 1);
}

// A point awarded by the rally tests ends the tick: the ball keeps its last
// drawn place, and the next tick flies one step from the serve position.
TEST(PointOrder, ARallyTestPointLeavesTheBallWhereItWasDrawn) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.ballX = 8000, rig.m.ballY = 11200, rig.m.ballSpeed = 0, rig.m.ySpeed = 100, rig.m.yDirection = 1;
    rig.window.move(Control::ball, 8000, 11200);
    const int moves = rig.window.at(Control::ball).moves;
    rig.game.tick();
    EXPECT_EQ(rig.m.hitText, "Hit Wood - ");
    EXPECT_EQ(rig.window.at(Control::ball).moves, moves);
    rig.game.tick();
    EXPECT_EQ(rig.window.at(Control::ball).left, 2700 + 100);
    EXPECT_EQ(rig.window.at(Control::ball).top, 10300 - rig.m.ySpeed);
}

// Starting upward from the serve position, even the slowest ball at the
// steepest climb meets the front wall between the pads.
TEST(Serve, AnUntouchedServeReachesTheFrontWallInsideThePads) {
    for (const double ballSpeed : {50.0, 100.0, 200.0}) {
        for (int ySpeed = 5; ySpeed <= 14; ++ySpeed) {
            GameRig rig;
            rig.loadQuietAndResume();
            rig.m.ballSpeed = ballSpeed, rig.m.ySpeed = ySpeed;
            ASSERT_TRUE(rig.runUntil([&] {
                return rig.m.xDirection == -1 ||
                       rig.m.side(Side::red).points + rig.m.side(Side::blue).points > 0;
            }));
            EXPECT_EQ(rig.m.side(Side::red).points + rig.m.side(Side::blue).points, 0)
                << ballSpeed << " " << ySpeed;
        }
    }
}

}  // namespace
