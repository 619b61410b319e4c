// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "case_name.h"

#include "game_rig.h"

namespace {

using Cue = FakePlatform::Cue;

// One point from the rally's end to the next serve: which cues sound when,
// how long the whole presentation takes, and what the announcer says.
struct PointCase {
    // CaseName makes this the test's name, so in each row it must be unique and made only of
    // letters, digits and underscores.
    const char* name;
    // Picks the settings text's first field, Y or N, when the rig loads.
    bool talking;
    // The scores before the point; the side on turn loses it, and the point goes to the other
    // side.
    int redPoints, bluePoints;
    Side loser;             // the side on turn when the ball hits the wood
    std::vector<Cue> cues;  // seconds after the rally's end
    // Virtual time that the single tick below takes, from the rally's end until the next serve is
    // ready.
    double seconds;         // until the next point is set up
    // The last text the announcer box shows, as FakeWindow::setText records it.
    std::string announcement;
    // Instead, the loser's throw hits the screen flying back, the other side on turn.
    bool screenFlyingBack = false;
};

// The announcer text's opening when the ball hits the wood. Rows append the point line and, where
// due, the call line.
const std::string says = "Announcer Says:\r\n\r\nHit Wood - ";

class PointTimeline : public testing::TestWithParam<PointCase> {};

// The rig loads and resumes play, then scores and turn are set and the ball is put in the wood.
// One tick then runs the whole end of the point on the virtual clock.
TEST_P(PointTimeline, PlaysTheCuesWithTheirPausesThenAnnounces) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load(c.talking ? "Y,150,10,100,N\r\n" : "N,150,10,100,N\r\n");
    rig.m.resumedOnce = true;  // no intro
    // Loading leaves the game in timeout, so this toggle starts play; resumedOnce keeps it from
    // playing the intro's cues.
    rig.game.toggleTimeout();
    auto& m = rig.m;
    m.side(Side::red).points = c.redPoints, m.side(Side::blue).points = c.bluePoints, m.turn = c.loser;
    rig.putBallInTheWood();
    // The screen variant puts the ball flying back toward the wall with the other side on turn.
    // The tick then counts it as the loser's throw hitting the screen.
    if (c.screenFlyingBack) m.turn = other(c.loser), m.ballY = 5000, m.xDirection = -1;
    // Clock and activation count are taken after setup, so cue times and the total are measured
    // from the rally's end alone.
    const double start = rig.platform.elapsed();
    const int activations = rig.window.activations;

    rig.game.tick();

    // An ASSERT, so the loop below never indexes past the shorter list.
    ASSERT_EQ(rig.platform.cues.size(), c.cues.size());
    for (std::size_t i = 0; i < c.cues.size(); ++i) {
        EXPECT_EQ(rig.platform.cues[i].wav, c.cues[i].wav) << i;
        // Times are sums of doubles, hence the tolerance rather than an exact compare.
        EXPECT_NEAR(rig.platform.cues[i].time - start, c.cues[i].time, 1e-9) << c.cues[i].wav;
    }
    EXPECT_NEAR(rig.platform.elapsed() - start, c.seconds, 1e-9);
    EXPECT_EQ(rig.window.announcements.back(), c.announcement);
    // By the time the next point is set up, the announcer box must be hidden again.
    EXPECT_FALSE(rig.window.isVisible(Control::announcerBox));
    EXPECT_EQ(rig.window.activations, activations + 1);  // raised with the new scores
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointTimeline,
    testing::Values(
        PointCase{"Ordinary",
                  true,
                  0,
                  0,
                  Side::red,
                  {{0, "point2.wav"}, {0.6, "01a.wav"}},
                  11.6,
                  says + "Point for Computer\r\n"},
        PointCase{"TalkOffOnlyTheBox", false, 3, 8, Side::blue, {}, 8, says + "Point for Player 1\r\n"},
        PointCase{"Player1At20Loses",
                  true,
                  20,
                  15,
                  Side::red,
                  {{0, "point2.wav"},
                   {1.2, "continue.wav"},
                   {2.4, "16a.wav"},
                   {5.4, "possible.wav"},
                   {7.4, "1.wav"}},
                  15.4,
                  says + "Point for Computer\r\nNOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 1"},
        PointCase{"Player1At20LosesOnTheScreenFlyingBack",
                  true,
                  20,
                  15,
                  Side::red,
                  {{0, "point2.wav"},
                   {1.2, "continue.wav"},
                   {2.4, "16a.wav"},
                   {5.4, "possible.wav"},
                   {7.4, "1.wav"}},
                  15.4,
                  "Announcer Says:\r\n\r\nHit Screen - Point for Computer\r\nNOW IT'S POSSIBLE GAME\r\n"
                  "POINT FOR PLAYER 1",
                  true},
        PointCase{"ComputerAt20LosesOnTheScreenFlyingBack",
                  true,
                  15,
                  20,
                  Side::blue,
                  {{0, "point1.wav"},
                   {1.2, "continue.wav"},
                   {2.4, "16a.wav"},
                   {5.4, "possible.wav"},
                   {7.4, "2.wav"}},
                  15.4,
                  "Announcer Says:\r\n\r\nHit Screen - Point for Player 1\r\nNOW IT'S POSSIBLE GAME\r\n"
                  "POINT FOR COMPUTER",
                  true},
        PointCase{"TwentyAllAfterPlayer1Lost",
                  true,
                  20,
                  19,
                  Side::red,
                  {{0, "point2.wav"}, {1.2, "continue.wav"}, {2.4, "20a.wav"}, {5.4, "possible.wav"}},
                  13.4,
                  says + "Point for Computer\r\nTHIS WILL BE PARTIDO GAME POINT"},
        PointCase{"ComputerAt20LosesAsPlayer1Reaches20",
                  true,
                  19,
                  20,
                  Side::blue,
                  {{0, "point1.wav"}, {1.2, "continue.wav"}, {2.4, "20a.wav"}, {5.4, "possible.wav"}},
                  13.4,
                  says + "Point for Player 1\r\nTHIS WILL BE PARTIDO GAME POINT"},
        PointCase{"ReachingTwentyGetsACallNoContinue",
                  true,
                  5,
                  19,
                  Side::red,
                  {{0, "point2.wav"}, {0.6, "20a.wav"}, {3.6, "possible.wav"}, {5.6, "2.wav"}},
                  13.6,
                  says + "Point for Computer\r\nNOW IT'S POSSIBLE GAME\r\nPOINT FOR COMPUTER"},
        PointCase{"CallTextWithTalkOff",
                  false,
                  19,
                  4,
                  Side::blue,
                  {},
                  8,
                  says + "Point for Player 1\r\nNOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 1"}),
    CaseName{});

// One match end, from 20 all. The side on turn loses, so the other side wins 21-20.
struct WinCase {
    const char* name;
    bool talking;
    Side loser;
    std::vector<Cue> cues;
    // The virtual time the tick takes before it throws ProgramEnded.
    double seconds;  // until the program ends
    // The texts both score boxes must show, player 1's and the computer's, once the match is over.
    const char* playerScore;
    const char* computerScore;
    std::string announcement;
};

class MatchEnd : public testing::TestWithParam<WinCase> {};

TEST_P(MatchEnd, AnnouncesTheWinnerSavesTheSettingsAndEnds) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load(c.talking ? "Y,200,10,100,N\r\n" : "N,200,10,100,N\r\n");
    rig.m.resumedOnce = true;
    rig.game.toggleTimeout();
    auto& m = rig.m;
    m.side(Side::red).points = 20, m.side(Side::blue).points = 20, m.turn = c.loser;
    // The score boxes are set to match the points, so the only change they can show is the winning
    // point.
    rig.window.setText(Control::playerScoreBox, "20");
    rig.window.setText(Control::computerScoreBox, "20");
    rig.putBallInTheWood();
    const double start = rig.platform.elapsed();
    const int activations = rig.window.activations;
    bool announcerShown = false;
    std::string scoresWhileShown;
    // platform.at runs the callback when the virtual clock reaches that time, here one second
    // before the end. It records whether the announcer box is up and what the scores show while
    // the winner is announced.
    rig.platform.at(start + c.seconds - 1, [&] {
        announcerShown = rig.window.isVisible(Control::announcerBox);
        scoresWhileShown =
            rig.window.text(Control::playerScoreBox) + "-" + rig.window.text(Control::computerScoreBox);
    });

    // The match's end leaves the tick as a ProgramEnded exception. The checks after it read the
    // rig as the game left it.
    EXPECT_THROW(rig.game.tick(), ProgramEnded);

    ASSERT_EQ(rig.platform.cues.size(), c.cues.size());
    for (std::size_t i = 0; i < c.cues.size(); ++i) {
        EXPECT_EQ(rig.platform.cues[i].wav, c.cues[i].wav);
        EXPECT_NEAR(rig.platform.cues[i].time - start, c.cues[i].time, 1e-9);
    }
    EXPECT_NEAR(rig.platform.elapsed() - start, c.seconds, 1e-9);
    EXPECT_TRUE(announcerShown);
    EXPECT_EQ(rig.window.announcements.back(), c.announcement);
    EXPECT_EQ(scoresWhileShown, std::string(c.playerScore) + "-" + c.computerScore);
    EXPECT_EQ(rig.window.text(Control::playerScoreBox), c.playerScore);
    EXPECT_EQ(rig.window.text(Control::computerScoreBox), c.computerScore);
    // The settings file is written back with the same text it was loaded from.
    EXPECT_EQ(rig.settingsFile(), c.talking ? "Y,200,10,100,N\r\n" : "N,200,10,100,N\r\n");
    // The window comes forward for the final score only when talking.
    EXPECT_EQ(rig.window.activations, activations + (c.talking ? 1 : 0));
}

// With talk, ptgame.wav comes at 0, the winner's number at 2, and endmusic.wav at 2.6. The program
// ends 8 seconds later, at 10.6. Without talk it ends at 8. Blue losing makes player 1 the winner,
// 21-20.
INSTANTIATE_TEST_SUITE_P(Winners, MatchEnd,
                         testing::Values(WinCase{"Player1TalkOn",
                                                 true,
                                                 Side::blue,
                                                 {{0, "ptgame.wav"}, {2, "1.wav"}, {2.6, "endmusic.wav"}},
                                                 10.6,
                                                 "21",
                                                 "20",
                                                 "Announcer Says:\r\n\r\nHit Wood - Winner - Player 1"},
                                         WinCase{"ComputerTalkOn",
                                                 true,
                                                 Side::red,
                                                 {{0, "ptgame.wav"}, {2, "2.wav"}, {2.6, "endmusic.wav"}},
                                                 10.6,
                                                 "20",
                                                 "21",
                                                 "Announcer Says:\r\n\r\nHit Wood - Winner - Computer"},
                                         // Without talk only the cues and their waits are left out.
                                         WinCase{"Player1TalkOff",
                                                 false,
                                                 Side::blue,
                                                 {},
                                                 8,
                                                 "21",
                                                 "20",
                                                 "Announcer Says:\r\n\r\nHit Wood - Winner - Player 1"},
                                         WinCase{"ComputerTalkOff",
                                                 false,
                                                 Side::red,
                                                 {},
                                                 8,
                                                 "20",
                                                 "21",
                                                 "Announcer Says:\r\n\r\nHit Wood - Winner - Computer"}),
                         CaseName{});

}  // namespace
