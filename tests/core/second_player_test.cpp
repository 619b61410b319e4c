// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

// Quiet settings, blue handed to a second person in timeout, then play.
void loadTwoPeople(GameRig& rig, const std::string& settings = "N,150,10,100,N\r\n") {
    rig.load(settings);
    rig.press(Key::handOverBlue);
    rig.press(Key::timeout);
}

// Blue on turn with the returning ball 100 to the right of its catcher's
// place after the flight step, the catcher standing at blueX.
void setUpBlueCatch(GameRig& rig, double blueX) {
    auto& m = rig.m;
    m.turn = Side::blue;
    m.side(Side::blue).x = blueX, m.side(Side::blue).y = 9000;
    m.side(Side::red).x = 500, m.side(Side::red).y = 7100;
    m.ballX = 5200, m.ballY = 9000, m.xDirection = -1, m.ballSpeed = 100, m.ySpeed = 0;
}

int blueCatches(GameRig& rig) { return rig.window.at(Control::computerCatchPose).moves; }

// A person on blue stands where they stand: the ball is caught only by
// standing in its way, and nobody moves blue for them.
TEST(PersonOnBlue, CatchesOnlyStandingInTheBallsWay) {
    struct CatchCase {
        double blueX;
        int catches;
    };
    for (const auto& [blueX, catches] : {CatchCase{5000, 1}, CatchCase{4900, 0}, CatchCase{3000, 0}}) {
        GameRig rig;
        loadTwoPeople(rig);
        setUpBlueCatch(rig, blueX);
        rig.game.tick();
        EXPECT_EQ(blueCatches(rig), catches) << blueX;
        EXPECT_EQ(rig.m.side(Side::blue).x, blueX);
        EXPECT_EQ(rig.m.side(Side::blue).y, 9000);
    }
}

// Each side's throw is its own: only the side's throw key raises it, only
// the side's other keys lower it, and the other side's keys leave it alone.
TEST(PersonOnBlue, LeftShiftRaisesBluesThrowAndOnlyBluesKeysLowerIt) {
    struct ThrowCase {
        std::vector<Key> keys;
        int blueYDirection;
        bool redThrowUp;
    };
    for (const auto& [keys, blueYDirection, redThrowUp] :
         {ThrowCase{{}, 1, false}, ThrowCase{{Key::blueThrowUp}, -1, false},
          ThrowCase{{Key::blueThrowUp, Key::blueDown}, 1, false},
          ThrowCase{{Key::blueThrowUp, Key::left, Key::timeout, Key::other}, -1, false},
          ThrowCase{{Key::throwUp, Key::blueThrowUp}, -1, true},
          ThrowCase{{Key::throwUp, Key::blueUp}, 1, true}, ThrowCase{{Key::throwUp}, 1, true}}) {
        GameRig rig;
        loadTwoPeople(rig);
        setUpBlueCatch(rig, 5000);
        for (const Key k : keys) rig.press(k);
        if (rig.m.inTimeout) rig.press(Key::timeout);  // Escape in the list paused the game
        rig.game.tick();
        EXPECT_EQ(blueCatches(rig), 1);
        EXPECT_EQ(rig.m.yDirection, blueYDirection) << keys.size();
        EXPECT_EQ(rig.m.side(Side::red).throwUp, redThrowUp) << keys.size();
    }
}

TEST(PersonOnBlue, LeftShiftDuringTheCatchPauseThrowsUp) {
    GameRig rig;
    loadTwoPeople(rig);
    setUpBlueCatch(rig, 5000);
    rig.m.catchPauseFifths = 1;
    rig.platform.at(rig.platform.elapsed() + 0.1, [&] { rig.press(Key::blueThrowUp); });
    rig.game.tick();
    EXPECT_EQ(blueCatches(rig), 1);
    EXPECT_EQ(rig.m.yDirection, -1);
}

// W A S D step blue by the player speed within the computer's own court limits.
TEST(PersonOnBlue, BluesKeysStepByThePlayerSpeedWithinTheCourt) {
    struct StepCase {
        double x, y;
        Key key;
        double expectedX, expectedY;
    };
    for (const auto& c :
         {StepCase{11400, 9000, Key::blueRight, 11500, 9000}, StepCase{100, 9000, Key::blueLeft, 0, 9000},
          StepCase{5000, 7200, Key::blueUp, 5000, 7100}, StepCase{5000, 10600, Key::blueDown, 5000, 10700},
          StepCase{5000, 9000, Key::blueDown, 5000, 9150}}) {
        GameRig rig;
        rig.load("N,150,10,100,N\r\n");
        rig.press(Key::handOverBlue);
        rig.m.side(Side::blue).x = c.x, rig.m.side(Side::blue).y = c.y;
        rig.m.side(Side::red).x = 3000, rig.m.side(Side::red).y = 9000;
        rig.press(c.key);
        EXPECT_EQ(rig.m.side(Side::blue).x, c.expectedX);
        EXPECT_EQ(rig.m.side(Side::blue).y, c.expectedY);
        EXPECT_EQ(rig.m.side(Side::red).x, 3000);
        EXPECT_EQ(rig.m.side(Side::red).y, 9000);
    }
}

// The computer chases the ball and draws its throw's direction; a person on
// blue does neither, so the throw takes one draw, its height.
TEST(BlueSide, TheComputersMoveAndThrowApplyOnlyWhileItPlaysBlue) {
    struct WhoCase {
        bool person;
        double blueXAfterTick;
        std::size_t drawsLeft;
    };
    for (const auto& [person, blueXAfterTick, drawsLeft] :
         {WhoCase{false, 5020, 1}, WhoCase{true, 5000, 2}}) {
        GameRig rig;
        person ? loadTwoPeople(rig) : rig.loadQuietAndResume();
        setUpBlueCatch(rig, 5000);
        rig.platform.randoms = {0.0, 0.0, 0.0};
        rig.game.tick();
        EXPECT_EQ(blueCatches(rig), 1);
        EXPECT_EQ(rig.m.side(Side::blue).x, blueXAfterTick) << person;
        EXPECT_EQ(rig.platform.randoms.size(), drawsLeft) << person;
    }
}

TEST(HandOverBlue, F2InTimeoutHandsBlueOverAndBackAndRenamesItsScore) {
    GameRig rig;
    rig.load();
    EXPECT_FALSE(rig.game.bluePlayedByPerson());
    rig.press(Key::handOverBlue);
    EXPECT_TRUE(rig.game.bluePlayedByPerson());
    EXPECT_EQ(rig.window.text(Control::computerScoreLabel), "Player 2 Score:");
    rig.press(Key::handOverBlue);
    EXPECT_FALSE(rig.game.bluePlayedByPerson());
    EXPECT_EQ(rig.window.text(Control::computerScoreLabel), "Computer Score:");
}

TEST(HandOverBlue, F2InPlayChangesNothing) {
    GameRig rig;
    rig.loadQuietAndResume();
    const double blueX = rig.m.side(Side::blue).x;
    rig.press(Key::handOverBlue);
    EXPECT_FALSE(rig.game.bluePlayedByPerson());
    EXPECT_EQ(rig.window.text(Control::computerScoreLabel), "Computer Score:");
    rig.press(Key::blueLeft);
    EXPECT_EQ(rig.m.side(Side::blue).x, blueX);
}

// Blue's throw left up by one person is not the next person's: whoever
// takes blue over starts with its throw down.
TEST(HandOverBlue, LeavesBluesThrowDownForWhoeverTakesItOver) {
    struct HandOverCase {
        std::vector<Key> keys;  // in timeout, before play resumes
        int blueYDirection;
    };
    for (const auto& [keys, blueYDirection] :
         {HandOverCase{{Key::handOverBlue, Key::blueThrowUp}, -1},
          HandOverCase{{Key::handOverBlue, Key::blueThrowUp, Key::handOverBlue, Key::handOverBlue}, 1},
          HandOverCase{{Key::handOverBlue, Key::handOverBlue, Key::handOverBlue, Key::blueThrowUp}, -1}}) {
        GameRig rig;
        rig.load("N,150,10,100,N\r\n");
        for (const Key k : keys) rig.press(k);
        rig.press(Key::timeout);
        ASSERT_TRUE(rig.game.bluePlayedByPerson());
        setUpBlueCatch(rig, 5000);
        rig.game.tick();
        EXPECT_EQ(blueCatches(rig), 1);
        EXPECT_EQ(rig.m.yDirection, blueYDirection) << keys.size();
    }
}

// While the computer plays blue, blue's keys are any other key: red's throw
// comes down, and nobody moves.
TEST(HandOverBlue, BluesKeysAreOtherKeysWhileTheComputerPlaysBlue) {
    for (Key key : {Key::blueLeft, Key::blueUp, Key::blueRight, Key::blueDown, Key::blueThrowUp}) {
        GameRig rig;
        rig.loadQuietAndResume();
        rig.press(Key::throwUp);
        const MatchState before = rig.m;
        rig.press(key);
        EXPECT_FALSE(rig.m.side(Side::red).throwUp);
        for (const Side side : bothSides) {
            EXPECT_EQ(rig.m.side(side).x, before.side(side).x);
            EXPECT_EQ(rig.m.side(side).y, before.side(side).y);
        }
    }
}

// Blue toward the ball by W A S D, as a person would.
void blueTowardTheBall(GameRig& rig) {
    const auto& m = rig.m;
    if (m.ballX < m.side(Side::blue).x - 100) rig.press(Key::blueLeft);
    if (m.ballX > m.side(Side::blue).x + 100) rig.press(Key::blueRight);
    if (m.ballY < m.side(Side::blue).y - 300) rig.press(Key::blueUp);
    if (m.ballY > m.side(Side::blue).y + 300) rig.press(Key::blueDown);
}

// Red keeps out of the ball's way while blue chases it, so blue wins the match.
TEST(WholeMatch, TwoPeopleEndWithThePlayer2WinnerCallAndTheSettingsAsTheyWere) {
    const std::string settings = "Y,150,10,100,N\r\n";
    GameRig rig;
    loadTwoPeople(rig, settings);
    try {
        for (int tick = 0; tick < 10'000'000; ++tick) {
            if (rig.m.turn == Side::blue) blueTowardTheBall(rig);
            if (rig.m.turn == Side::red) rig.press(rig.m.ballY > 8900 ? Key::up : Key::down);
            rig.runTicks(1);
        }
        FAIL() << "the match did not end";
    } catch (const ProgramEnded&) {
    }
    EXPECT_EQ(rig.m.side(Side::blue).points, 21);
    const auto& said = rig.window.announcements;
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.back().find("Winner - Player 2"), std::string::npos) << said.back();
    EXPECT_TRUE(std::ranges::any_of(
        said, [](const std::string& s) { return s.find("Point for Player 2") != s.npos; }));
    EXPECT_TRUE(std::ranges::any_of(said, [](const std::string& s) {
        return s.find("NOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 2") != s.npos;
    }));
    EXPECT_TRUE(std::ranges::none_of(said, [](const std::string& s) { return s.find("omputer") != s.npos; }));
    std::vector<std::string> wavs;
    for (const auto& cue : rig.platform.cues) wavs.push_back(cue.wav);
    EXPECT_TRUE(std::ranges::count(wavs, "point2p.wav") > 0);
    EXPECT_TRUE(std::ranges::count(wavs, "2p.wav") > 0);
    EXPECT_EQ(std::ranges::count(wavs, "point2.wav") + std::ranges::count(wavs, "2.wav"), 0);
    EXPECT_EQ(rig.settingsFile(), settings);
}

}  // namespace
