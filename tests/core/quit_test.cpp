// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "case_name.h"

#include "game_rig.h"

namespace {

struct QuitCase {
    const char* name;
    std::optional<std::string> answer;  // nullopt: cancelled
    bool quits;
};

class QuitPrompt : public testing::TestWithParam<QuitCase> {};

TEST_P(QuitPrompt, QuitsOnlyOnYOrElseRunsOneTick) {
    GameRig rig;
    rig.load();  // in timeout
    rig.window.setText(Control::playerSpeedBox, "200");
    rig.platform.answers = {GetParam().answer};
    if (GetParam().quits) {
        EXPECT_THROW(rig.press(Key::quit), ProgramEnded);
        EXPECT_EQ(rig.settingsFile(), "Y,200,10,100,N\r\n");
    } else {
        rig.press(Key::quit);
        EXPECT_EQ(rig.m.ballX, 2700 + 100);  // one flight step, also in timeout
        EXPECT_EQ(rig.window.at(Control::ball).left, 2800);
        EXPECT_FALSE(rig.window.timerEnabled());
        EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
        EXPECT_EQ(rig.settingsFile(), "Y,150,10,100,N\r\n");
    }
    EXPECT_EQ(rig.platform.promptsShown, (std::vector<std::string>{"Exit The Game|Want to Quit Y/N|Y"}));
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitPrompt,
                         testing::Values(QuitCase{"EnterTakesTheDefault", "Y", true},
                                         QuitCase{"LowerCaseY", "y", true},
                                         QuitCase{"LowerCaseN", "n", false},
                                         QuitCase{"TheWordYes", "yes", false}, QuitCase{"Nothing", "", false},
                                         QuitCase{"YWithBlank", "Y ", false},
                                         QuitCase{"Cancelled", std::nullopt, false}),
                         CaseName{});

// Quitting from inside the announcer's wait ends everything at once: the
// point is never finished and no next point is set up.
TEST(Quit, FromInsideTheAnnouncersWaitEndsEverything) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.putBallInTheWood();
    const double start = rig.platform.elapsed();
    rig.platform.at(start + 3, [&] { rig.press(Key::quit); });
    EXPECT_THROW(rig.game.tick(), ProgramEnded);
    EXPECT_NEAR(rig.platform.elapsed() - start, 3, 1e-9);
    EXPECT_TRUE(rig.window.isVisible(Control::announcerBox));
    EXPECT_EQ(rig.m.turn, Side::red);  // awardPoint never got past announce
    EXPECT_EQ(rig.m.ballX, 8000);      // nor to the next point's set-up
    EXPECT_EQ(rig.settingsFile(), "N,150,10,100,N\r\n");
}

// Declining the prompt during the announcer's wait runs the one nested tick
// on the state as it stands: the ball is still in the wood, so that tick
// scores again, and its own wait ends the outer one.
TEST(Quit, DeclinedDuringAWaitRunsOneNestedTick) {
    GameRig rig;
    rig.loadQuietAndResume();
    int depthInside = 0;
    rig.platform.at(1, [&] {
        rig.platform.answers = {"n"};
        rig.press(Key::quit);
    });
    rig.platform.at(2, [&] { depthInside = rig.tickDepth(); });
    rig.putBallInTheWood();
    rig.game.tick();
    EXPECT_EQ(depthInside, 2);
    EXPECT_EQ(rig.tickDepth(), 0);
    EXPECT_EQ(rig.m.side(Side::blue).points + rig.m.side(Side::red).points, 2);
    EXPECT_NEAR(rig.platform.elapsed(), 9, 1e-9);
}

// The tick timer keeps running behind the open prompt and runs no tick
// there: the ball and the computer stand still until the answer, and a
// declined prompt then runs its one tick with the timer as it was.
TEST(Quit, PlayHoldsStillBehindThePrompt) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.runTicks(5);
    const double ballX = rig.m.ballX, blueX = rig.m.side(Side::blue).x, blueY = rig.m.side(Side::blue).y;
    const int ballMoves = rig.window.at(Control::ball).moves;
    bool heldStill = false;
    rig.platform.whilePrompting = [&] {
        rig.runTicks(300);
        heldStill = rig.m.ballX == ballX && rig.m.side(Side::blue).x == blueX &&
                    rig.m.side(Side::blue).y == blueY && rig.window.at(Control::ball).moves == ballMoves;
    };
    rig.platform.answers = {"n"};
    rig.press(Key::quit);
    EXPECT_TRUE(heldStill);
    EXPECT_EQ(rig.window.at(Control::ball).moves, ballMoves + 1);
    EXPECT_EQ(rig.m.ballX, ballX + rig.m.xDirection * rig.m.ballSpeed);
    EXPECT_TRUE(rig.window.timerEnabled());
    rig.runTicks(1);
    EXPECT_EQ(rig.window.at(Control::ball).moves, ballMoves + 2);
}

TEST(Quit, ClosingTheWindowSavesTheSettingsAndEnds) {
    GameRig rig;
    rig.load();
    rig.window.setText(Control::autoplayBox, "y");
    EXPECT_THROW(rig.game.windowClosed(), ProgramEnded);
    EXPECT_EQ(rig.settingsFile(), "Y,150,10,100,y\r\n");
}

// A text with a comma is quoted so the next start reads the same five texts.
TEST(Quit, ATextWithACommaRoundTripsThroughTheFile) {
    GameRig first;
    first.load();
    first.window.setText(Control::autoplayBox, "N,Y");
    EXPECT_THROW(first.game.windowClosed(), ProgramEnded);
    EXPECT_EQ(first.settingsFile(), "Y,150,10,100,\"N,Y\"\r\n");

    GameRig next;
    next.load(first.settingsFile());
    EXPECT_EQ(next.window.text(Control::autoplayBox), "N,Y");
    EXPECT_EQ(next.window.text(Control::ballSpeedBox), "100");
    EXPECT_FALSE((next.game.whoPlays(Side::red) == Player::autoplay));
}

TEST(Quit, AReadOnlyFolderStillEndsTheProgram) {
    GameRig rig;
    rig.load();
    rig.platform.folderWritable = false;
    EXPECT_THROW(rig.game.windowClosed(), ProgramEnded);
    EXPECT_EQ(rig.platform.reports,
              std::vector<std::string>{"fronton: the settings were not saved: cannot write the file "
                                       "\"settings\" in the game folder"});
}

}  // namespace
