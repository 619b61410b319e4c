// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "case_name.h"

#include "files/record_statistics.h"
#include "files/records_file.h"
#include "game_rig.h"

namespace {

// A finished match in which red, the person at this computer, won 21 to 17 against the computer
// playing blue. The fields left unset (bluePerson, autoplay, afar) keep the struct's defaults,
// which the lines below read as "computer" for blue and "person" for red.
const MatchRecord won{.when = "2026-05-01T14:03:07+02:00",
                      .talking = true,
                      .playerSpeed = 150,
                      .computerSpeed = 10,
                      .ballSpeed = 100.5,
                      .redPoints = 21,
                      .bluePoints = 17,
                      .seconds = 312,
                      .longestRally = 14};
// The fields go in this order: time, blue, red, talking as Y or N, player speed, computer speed,
// ball speed, red points, blue points, seconds, longest rally. The ball speed keeps its fraction,
// and the line ends in a single "\n".
const std::string wonLine = "2026-05-01T14:03:07+02:00,computer,person,Y,150,10,100.5,21,17,312,14\n";

TEST(RecordLine, HoldsElevenFieldsInTheirOrder) {
    // The blue column names who played blue, and the red column says whether red was a person or
    // autoplay.
    EXPECT_EQ(recordLine(won), wonLine);
    MatchRecord other = won;
    // Each flag changes only its own column: bluePerson turns blue into "person", autoplay turns
    // red into "autoplay", and a false talking gives "N". The other eight fields stay as they
    // were.
    other.bluePerson = true, other.autoplay = true, other.talking = false;
    EXPECT_EQ(recordLine(other), "2026-05-01T14:03:07+02:00,person,autoplay,N,150,10,100.5,21,17,312,14\n");
}

TEST(RecordLine, OfAMatchAgainstAFriendOnAnotherComputerReadsBack) {
    MatchRecord afar = won;
    // When afar is set, "remote" stands in the blue column. Reading it back must set both
    // bluePerson and afar for the record to compare equal.
    afar.bluePerson = afar.afar = true;
    const std::string line = "2026-05-01T14:03:07+02:00,remote,person,Y,150,10,100.5,21,17,312,14\n";
    EXPECT_EQ(recordLine(afar), line);
    EXPECT_EQ(readRecordLine(line), afar);
}

TEST(RecordLine, ReadsBackWithOrWithoutItsLineEnd) {
    // A line ending in "\n", one with no line end, and one ending in "\r\n" must all give the same
    // record.
    for (const std::string& line :
         {wonLine, wonLine.substr(0, wonLine.size() - 1), wonLine.substr(0, wonLine.size() - 1) + "\r\n"})
        EXPECT_EQ(readRecordLine(line), won) << line;
}

struct BadLine {
    // The case's name, turned into the test's name by CaseName.
    const char* name;
    std::string line;
};

class UnreadableLine : public testing::TestWithParam<BadLine> {};

// Every line listed below must be refused as a whole, with no partly filled record.
TEST_P(UnreadableLine, HoldsNoRecord) { EXPECT_EQ(readRecordLine(GetParam().line), std::nullopt); }

// Seconds must be a whole number while the ball speed may hold a fraction. Numbers must not be
// negative or have a blank before them. The blue and red words and Y or N are matched exactly, and
// the header row is refused like any other line that is not a record.
INSTANTIATE_TEST_SUITE_P(
    Lines, UnreadableLine,
    testing::Values(BadLine{"Empty", ""}, BadLine{"TenFields", "t,computer,person,Y,150,10,100,21,17,312"},
                    BadLine{"TwelveFields", "t,computer,person,Y,150,10,100,21,17,312,14,x"},
                    BadLine{"NoDate", ",computer,person,Y,150,10,100,21,17,312,14"},
                    BadLine{"UnknownBlue", "t,robot,person,Y,150,10,100,21,17,312,14"},
                    BadLine{"UnknownRed", "t,computer,robot,Y,150,10,100,21,17,312,14"},
                    BadLine{"TalkingNeitherYNorN", "t,computer,person,y,150,10,100,21,17,312,14"},
                    BadLine{"SpeedNoNumber", "t,computer,person,Y,fast,10,100,21,17,312,14"},
                    BadLine{"NegativePoints", "t,computer,person,Y,150,10,100,-21,17,312,14"},
                    BadLine{"FractionalSeconds", "t,computer,person,Y,150,10,100,21,17,3.5,14"},
                    BadLine{"RallyWithBlank", "t,computer,person,Y,150,10,100,21,17,312, 14"},
                    BadLine{"Header",
                            "when,blue,red,talking,player speed,computer speed,ball speed,red "
                            "points,blue points,seconds,longest rally"}),
    CaseName());

// Each line differs only in its seconds, 0 to count - 1, so the test can tell which records were
// dropped.
std::string records(int count) {
    std::string file;
    for (int i = 0; i < count; ++i) {
        MatchRecord r = won;
        r.seconds = i;
        file += recordLine(r);
    }
    return file;
}

TEST(RecordsFile, AddsTheLineAtTheEnd) {
    // An empty file becomes just the new line. A file whose last line has no line end gets "\n"
    // first, so the record starts a line of its own.
    EXPECT_EQ(withRecordAdded("", won), wonLine);
    EXPECT_EQ(withRecordAdded(wonLine, won), wonLine + wonLine);
    EXPECT_EQ(withRecordAdded("no line end", won), "no line end\n" + wonLine);
}

TEST(RecordsFile, KeepsTheLastThousandMatchesAndEveryUnreadableLine) {
    // 1000 records plus one more is one too many: the record with seconds 0 goes. The notes line
    // and the unreadable bytes are not records, so they are kept and do not count toward the
    // limit.
    const std::string kept = withRecordAdded("my notes\n" + records(1000) + "\x01\xff\n", won);
    const auto read = readRecords(kept);
    ASSERT_EQ(read.size(), mostRecords);
    // The record with seconds 1 comes first, so mostRecords is 1000: records 1 to 999 plus the new
    // one.
    EXPECT_EQ(read.front().seconds, 1);  // the oldest one went
    EXPECT_EQ(read.back(), won);
    EXPECT_TRUE(kept.starts_with("my notes\n"));
    // The unreadable line keeps its place, still on a line of its own.
    EXPECT_NE(kept.find("\n\x01\xff\n"), std::string::npos);
}

// The game wrote the file with the match's line last, as if at one computer;
// each side of a match with a friend on another computer says so, and the
// guest, who played blue, takes red's place in its own records.
TEST(RecordsFile, MarksTheLastRecordAsAMatchAgainstAFriendAfar) {
    const std::string before = "my notes\n" + wonLine;
    MatchRecord hostSide = won, guestSide = won;
    // Both sides set bluePerson and afar. The guest's copy also swaps the points, so its red
    // column holds the guest's own score.
    hostSide.bluePerson = hostSide.afar = guestSide.bluePerson = guestSide.afar = true;
    std::swap(guestSide.redPoints, guestSide.bluePoints);
    // Only the last line changes. The earlier identical record, behind the notes, is left as it
    // was.
    EXPECT_EQ(withLastRecordFromAfar(before + wonLine, false), before + recordLine(hostSide));
    EXPECT_EQ(withLastRecordFromAfar(before + wonLine, true), before + recordLine(guestSide));
    // No record last, nothing changes.
    for (const std::string& file : {std::string(), wonLine + "my notes\n"})
        EXPECT_EQ(withLastRecordFromAfar(file, true), file);
}

TEST(RecordsFile, ReadsOnlyTheLinesThatAreRecords) {
    // "1,2,3" has too few fields and "x" is no record. Both are skipped, and the two records come
    // back in file order.
    EXPECT_EQ(readRecords("x\n" + wonLine + "1,2,3\n" + wonLine), (std::vector{won, won}));
}

MatchRecord match(double computerSpeed, int red, int blue, bool bluePerson = false, bool autoplay = false,
                  int rally = 1) {
    // A copy of won, so every field not passed in keeps won's value. The rally defaults to 1
    // throw.
    MatchRecord r = won;
    r.computerSpeed = computerSpeed, r.redPoints = red, r.bluePoints = blue;
    r.bluePerson = bluePerson, r.autoplay = autoplay, r.longestRally = rally;
    return r;
}

MatchRecord afar(int red, int blue) {
    // A match with a person on another computer at blue. The computer speed of 10 does not matter
    // here, since such matches are counted apart.
    MatchRecord r = match(10, red, blue, true);
    r.afar = true;
    return r;
}

TEST(RecordStatistics, CountEachComputerSpeedApartAndAutoplayForNobody) {
    // Only matches with neither bluePerson nor autoplay count against the computer. The autoplay
    // match's rally of 99 is left out of the longest rally, so the longest is 30, from a
    // two-person match.
    const auto stats = statisticsOf({match(20, 21, 5), match(10, 21, 19), match(10, 21, 3), match(10, 12, 21),
                                     match(10, 21, 0, false, true, 99), match(10, 21, 4), match(10, 21, 18),
                                     match(10, 5, 21, true, false, 30), match(10, 21, 9, true, false, 7)});
    using S = RecordStatistics::AgainstComputer;
    ASSERT_EQ(stats.againstComputer.size(), 2u);
    // At speed 10: 5 played, 4 won, 1 lost. The best win is by 18 (21 to 3), and there are 2 wins
    // in a row now (after the loss, 21-4 then 21-18) and 2 at most (21-19 then 21-3 before the
    // loss).
    EXPECT_EQ(stats.againstComputer[0], (S{10, 5, 4, 1, 18, 2, 2}));
    // The speed 20 match came first in the list, yet it comes second: 1 played, 1 won, best win by
    // 16, and a streak of 1.
    EXPECT_EQ(stats.againstComputer[1], (S{20, 1, 1, 0, 16, 1, 1}));
    EXPECT_EQ(stats.longestRally, 30);
    EXPECT_TRUE(stats.twoPersonMatches);
    // From the two bluePerson matches: 21 to 9 is red's win and 5 to 21 is blue's.
    EXPECT_EQ(stats.redWins, 1);
    EXPECT_EQ(stats.blueWins, 1);
}

TEST(RecordStatistics, OnlyAutoplayIsNoMatchOfTheirs) {
    // A record list with only autoplay matches counts as having no match at all.
    EXPECT_FALSE(statisticsOf({match(10, 21, 3, false, true)}).anyMatch());
}

// A match at 20 all: the next tick puts the ball in the wood against
// `loser`, whose opponent then reaches 21. The ball stands still there, so
// the ball speed in force is 0.
struct LastPoint {
    const char* name;
    Side loser;
    bool autoplay;
    std::string line;
};

class FinishedMatch : public testing::TestWithParam<LastPoint> {};

TEST_P(FinishedMatch, AddsItsLineBeforeTheProgramEnds) {
    const auto& c = GetParam();
    GameRig rig;
    rig.platform.files[recordsFileName] = "kept as it is\n";
    // The settings line sets talking to N, player speed to 170 and computer speed to 12. The fifth
    // field decides autoplay, which shows as "autoplay" in the red column of the record.
    rig.load(c.autoplay ? "N,170,12,100,Y\r\n" : "N,170,12,100,N\r\n");
    // The first resume, from which the match's length is counted.
    rig.game.toggleTimeout();
    rig.platform.now += 95.4;  // the match's length, counted from the first resume
    rig.m.side(Side::red).points = 20, rig.m.side(Side::blue).points = 20, rig.m.turn = c.loser;
    rig.m.longestRally = 6;
    rig.putBallInTheWood();
    // Taken before the last tick, to show that writing the record leaves the settings file alone.
    const std::string settings = rig.settingsFile();

    // The tick that scores the 21st point ends the program. The record must already be in the file
    // when the exception comes out.
    EXPECT_THROW(rig.game.tick(), ProgramEnded);

    // The earlier content stays first. The seconds read 95, rounded from 95.4, and the ball speed
    // reads 0 although the settings gave 100.
    EXPECT_EQ(rig.platform.files[recordsFileName], "kept as it is\n" + c.line);
    EXPECT_EQ(rig.settingsFile(), settings);
    EXPECT_TRUE(rig.platform.reports.empty());
}

// When blue loses the point, red wins 21 to 20. When red loses, blue, the computer, wins 20 to 21.
// With autoplay, only the red column changes.
INSTANTIATE_TEST_SUITE_P(
    Winners, FinishedMatch,
    testing::Values(LastPoint{"Player1", Side::blue, false,
                              "2026-05-01T14:03:07+02:00,computer,person,N,170,12,0,21,20,95,6\n"},
                    LastPoint{"Computer", Side::red, false,
                              "2026-05-01T14:03:07+02:00,computer,person,N,170,12,0,20,21,95,6\n"},
                    LastPoint{"Autoplay", Side::blue, true,
                              "2026-05-01T14:03:07+02:00,computer,autoplay,N,170,12,0,21,20,95,6\n"}),
    CaseName());

// Blue handed to a second person in the first timeout: the line says
// "person" for blue, and the statistics count the match as red's or blue's
// win, never as the player's against the computer.
TEST(FinishedMatch, OfTwoPeopleIsCountedAsRedsOrBluesWin) {
    for (const Side loser : {Side::red, Side::blue}) {
        // Names the failing pass by its winner.
        SCOPED_TRACE(loser == Side::red ? "blue won" : "red won");
        GameRig rig;
        rig.load("N,170,12,100,N\r\n");
        // Handing blue over before the first resume makes blue a second person for the whole
        // match.
        rig.press(Key::handOverBlue);
        rig.game.toggleTimeout();
        rig.m.side(Side::red).points = 20, rig.m.side(Side::blue).points = 20, rig.m.turn = loser;
        rig.putBallInTheWood();
        EXPECT_THROW(rig.game.tick(), ProgramEnded);

        const auto records = readRecords(rig.platform.files[recordsFileName]);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_TRUE(records[0].bluePerson);
        // The 25 characters of the time stamp are skipped, so this reads the blue, red and talking
        // columns.
        EXPECT_EQ(rig.platform.files[recordsFileName].substr(25, 16), ",person,person,N");
        const auto stats = statisticsOf(records);
        // Nothing goes under "against the computer", whichever side won.
        EXPECT_TRUE(stats.againstComputer.empty());
        EXPECT_TRUE(stats.twoPersonMatches);
        EXPECT_EQ(stats.redWins, loser == Side::blue ? 1 : 0);
        EXPECT_EQ(stats.blueWins, loser == Side::red ? 1 : 0);
    }
}

TEST(FinishedMatch, CountsItsLongestRallyInThrows) {
    GameRig rig;
    rig.load("N,170,10,100,Y\r\n");
    rig.game.toggleTimeout();
    // Let the game play itself until three points have been scored. runUntil returns false if that
    // never happens.
    ASSERT_TRUE(
        rig.runUntil([&] { return rig.m.side(Side::red).points + rig.m.side(Side::blue).points == 3; }));
    EXPECT_GT(rig.m.longestRally, 0);
    // The current rally's throws can never exceed the longest rally recorded.
    EXPECT_LE(rig.m.rallyThrows, rig.m.longestRally);
}

// One catch by the side: the ball comes back onto its player, who throws it
// back toward the front wall, out of reach of another catch in the same tick.
void catchBy(GameRig& rig, Side side) {
    auto& m = rig.m;
    // Each call adds one throw to the current rally. The test below checks the count after each
    // rally.
    m.turn = side;
    m.side(side).x = 5000, m.side(side).y = 9000;
    // The ball starts 200 to the right of the player at the same height, moving left with no
    // vertical speed. This one tick is enough for the catch.
    m.ballX = 5200, m.ballY = 9000, m.xDirection = -1, m.ballSpeed = 200, m.ySpeed = 0;
    rig.game.tick();
}

// Rallies of known lengths, each ended by a point for red; the last one ends
// the match, whose line keeps the longest rally of them all.
struct Rallies {
    const char* name;
    // Throws in each rally, in order. The last entry is the rally that ends the match.
    std::vector<int> throws;
    int longest;
};

class RecordedRally : public testing::TestWithParam<Rallies> {};

TEST_P(RecordedRally, IsTheLongestOfThePointsInThrows) {
    const auto& c = GetParam();
    GameRig rig;
    rig.loadQuietAndResume();
    for (std::size_t rally = 0; rally < c.throws.size(); ++rally) {
        // Red and blue alternate catches, red first, so each rally is a real exchange.
        for (int thrown = 0; thrown < c.throws[rally]; ++thrown)
            catchBy(rig, thrown % 2 == 0 ? Side::red : Side::blue);
        ASSERT_EQ(rig.m.rallyThrows, c.throws[rally]);
        const bool last = rally + 1 == c.throws.size();
        // Red's score is set directly, so the points won in earlier rallies do not matter.
        if (last) rig.m.side(Side::red).points = 20;  // this point ends the match
        // Blue loses each point, so red scores.
        rig.m.turn = Side::blue;
        rig.putBallInTheWood();
        // The last tick is left to the EXPECT_THROW below, since that tick ends the match.
        if (!last) rig.game.tick();
    }
    EXPECT_THROW(rig.game.tick(), ProgramEnded);
    const auto records = readRecords(rig.platform.files[recordsFileName]);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].longestRally, c.longest);
}

INSTANTIATE_TEST_SUITE_P(Points, RecordedRally,
                         testing::Values(Rallies{"OneOfThree", {3}, 3}, Rallies{"LongestFirst", {3, 2}, 3},
                                         Rallies{"LongestLast", {1, 4}, 4},
                                         Rallies{"NoThrowLast", {2, 0}, 2}),
                         CaseName());

// Escape pressed at these seconds, the first press the first resume; the
// match ends later, and its line keeps its length in whole seconds.
struct Timeline {
    const char* name;
    std::vector<double> escapes;
    // Seconds after the platform's start at which the last point is scored.
    double ends;
    long seconds;
};

class MatchLength : public testing::TestWithParam<Timeline> {};

TEST_P(MatchLength, CountsFromTheFirstResumeToTheNearestSecond) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load("N,170,12,100,N\r\n");
    for (const double at : c.escapes) {
        // Times are taken from the fake platform's start, so each timeline's numbers stand as
        // written.
        rig.platform.now = FakePlatform::start + at;
        rig.press(Key::timeout);
    }
    rig.platform.now = FakePlatform::start + c.ends;
    rig.m.side(Side::red).points = 20, rig.m.turn = Side::blue;
    rig.putBallInTheWood();
    EXPECT_THROW(rig.game.tick(), ProgramEnded);
    const auto records = readRecords(rig.platform.files[recordsFileName]);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].seconds, c.seconds);
}

// With TimeoutsIncluded, counting starts at the first resume at 10 and runs to 105.6. That is
// 95.6, rounded to 96, so the time spent in timeouts is counted. A match never resumed records 0
// seconds.
INSTANTIATE_TEST_SUITE_P(Timelines, MatchLength,
                         testing::Values(Timeline{"RoundedUp", {0}, 95.6, 96},
                                         Timeline{"RoundedDown", {0}, 95.4, 95},
                                         Timeline{"TimeoutsIncluded", {10, 40, 70, 80, 90}, 105.6, 96},
                                         Timeline{"NeverResumed", {}, 95.6, 0}),
                         CaseName());

// Declining the quit prompt in the winner's announcement runs a tick on the
// ball still in the wood, which scores again and announces the winner again.
TEST(FinishedMatch, APointScoredInTheWinnersAnnouncementAddsNoSecondLine) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.side(Side::red).points = 20, rig.m.side(Side::blue).points = 20, rig.m.turn = Side::blue;
    rig.putBallInTheWood();
    // One second into the announcement, the quit key is pressed and the prompt is answered "n".
    rig.platform.at(rig.platform.elapsed() + 1, [&] {
        rig.platform.answers = {"n"};
        rig.press(Key::quit);
    });
    EXPECT_THROW(rig.game.tick(), ProgramEnded);
    // Red, already at 21, reaches 22.
    EXPECT_EQ(rig.m.side(Side::red).points, 22);  // the second point was scored
    // Still one record, although the winner was announced twice.
    EXPECT_EQ(readRecords(rig.platform.files[recordsFileName]).size(), 1u);
}

TEST(QuitMatch, IsNoRecord) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.m.side(Side::red).points = 20;
    // Answering Y to the quit prompt ends the program.
    rig.platform.answers.push_back("Y");
    EXPECT_THROW(rig.press(Key::quit), ProgramEnded);
    // A match left unfinished creates no records file at all.
    EXPECT_FALSE(rig.platform.files.contains(recordsFileName));
}

TEST(FinishedMatch, LeavesARecordsFileItCannotReadAsItIsAndSaysSo) {
    GameRig rig;
    // One byte past mostRecordsBytes is enough to make the file unreadable.
    const std::string tooLong(mostRecordsBytes + 1, 'x');
    rig.platform.files[recordsFileName] = tooLong;
    rig.loadQuietAndResume();
    rig.m.side(Side::red).points = 20, rig.m.turn = Side::blue;
    rig.putBallInTheWood();
    EXPECT_THROW(rig.game.tick(), ProgramEnded);
    // Not even cut down to size. The file stays byte for byte as it was.
    EXPECT_EQ(rig.platform.files[recordsFileName], tooLong);
    EXPECT_EQ(
        rig.platform.reports,
        std::vector<std::string>{
            "fronton: the match was not recorded: cannot read the file \"records\" in the game folder"});
}

TEST(FinishedMatch, InAFolderItCannotWriteEndsAsEverWithOneLineSaid) {
    GameRig rig;
    rig.loadQuietAndResume();
    // Writing fails, yet the tick still ends the program as usual, and the report comes first.
    rig.platform.folderWritable = false;
    rig.m.side(Side::red).points = 20, rig.m.turn = Side::blue;
    rig.putBallInTheWood();
    EXPECT_THROW(rig.game.tick(), ProgramEnded);
    EXPECT_FALSE(rig.platform.files.contains(recordsFileName));
    ASSERT_FALSE(rig.platform.reports.empty());
    EXPECT_EQ(rig.platform.reports.front(),
              "fronton: the match was not recorded: cannot write the file \"records\" in the game folder");
}

TEST(RecordsPicture, ShowsWithF3InTheRulesPlaceAndHidesWithF3Again) {
    GameRig rig;
    // The junk line is skipped. The best win is by 6, from 21 to 15, and the rally of 9 is the
    // longest.
    rig.platform.files[recordsFileName] = recordLine(match(10, 21, 15, false, false, 9)) + "junk\n";
    rig.loadQuietAndResume();
    // The rules are showing before F3 is pressed.
    rig.game.instructionsClicked();

    rig.press(Key::records);
    EXPECT_TRUE(rig.window.isVisible(Control::recordsPicture));
    EXPECT_FALSE(rig.window.isVisible(Control::rulesPicture));
    EXPECT_EQ(rig.window.text(Control::recordsPicture),
              "Match records\n\nAgainst the computer:\nComputer speed 10: 1 played, 1 won, 0 lost\n"
              "  Best win: by 6 points\n  Wins in a row: 1 now, 1 at most\nLongest rally: 9 throws\n\n"
              "Press F3 again to hide the records.");
    // Showing the records leaves the tick timer running.
    EXPECT_TRUE(rig.window.timerEnabled());  // play goes on

    // Clicking the instructions puts the rules back in place of the records.
    rig.game.instructionsClicked();
    EXPECT_FALSE(rig.window.isVisible(Control::recordsPicture));
    EXPECT_TRUE(rig.window.isVisible(Control::rulesPicture));
    rig.press(Key::records);
    // Pressing F3 twice shows the records and then hides them.
    rig.press(Key::records);
    EXPECT_FALSE(rig.window.isVisible(Control::recordsPicture));
}

TEST(RecordsPicture, SaysSoBeforeAnyFinishedMatchAndCountsTwoPeopleApart) {
    GameRig rig;
    rig.loadQuietAndResume();
    rig.press(Key::records);
    EXPECT_EQ(rig.window.text(Control::recordsPicture),
              "Match records\n\nNo finished match yet.\n\nPress F3 again to hide the records.");
    rig.press(Key::records);
    // The file is written only after the program has started, and the next F3 shows its records.
    // So the file is read each time the page is shown, not once at start-up.
    rig.platform.files[recordsFileName] =
        recordLine(match(10, 21, 15, true)) + recordLine(match(10, 2, 21, true));
    rig.press(Key::records);
    // With no matches against the computer, the page has no "Against the computer" part. Each
    // match's default rally of 1 gives the longest rally.
    EXPECT_EQ(rig.window.text(Control::recordsPicture),
              "Match records\n\nTwo players: red won 1, blue won 1\nLongest rally: 1 throws\n\n"
              "Press F3 again to hide the records.");
}

// What F3 shows for these records, between the title and the hint.
struct PageCase {
    const char* name;
    std::vector<MatchRecord> records;
    std::string lines;
};

class RecordsPage : public testing::TestWithParam<PageCase> {};

TEST_P(RecordsPage, SaysWhatTheRecordsCount) {
    const auto& c = GetParam();
    GameRig rig;
    // The records are written before start-up, in the order listed.
    for (const auto& record : c.records) rig.platform.files[recordsFileName] += recordLine(record);
    rig.loadQuietAndResume();
    rig.press(Key::records);
    EXPECT_EQ(rig.window.text(Control::recordsPicture),
              "Match records\n\n" + c.lines + "\n\nPress F3 again to hide the records.");
}

// A speed with no win gets no "Best win" row. Losses still count toward the longest rally, here 3
// from a 20 to 21 loss. Matches against a friend afar count as won when red reaches 21, apart from
// two people at one computer.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsPage,
    testing::Values(PageCase{"NoBestWinAtASpeedNeverWon",
                             {match(10, 21, 15), match(20, 15, 21), match(20, 20, 21, false, false, 3)},
                             "Against the computer:\n"
                             "Computer speed 10: 1 played, 1 won, 0 lost\n"
                             "  Best win: by 6 points\n"
                             "  Wins in a row: 1 now, 1 at most\n"
                             "Computer speed 20: 2 played, 0 won, 2 lost\n"
                             "  Wins in a row: 0 now, 0 at most\n"
                             "Longest rally: 3 throws"},
                    PageCase{"WinsInARowNowAndAtMost",
                             {match(10, 21, 5), match(10, 21, 6), match(10, 21, 7), match(10, 3, 21),
                              match(10, 21, 19)},
                             "Against the computer:\n"
                             "Computer speed 10: 5 played, 4 won, 1 lost\n"
                             "  Best win: by 16 points\n"
                             "  Wins in a row: 1 now, 3 at most\n"
                             "Longest rally: 1 throws"},
                    PageCase{"FriendsOnOtherComputersApartFromTwoHere",
                             {afar(21, 15), afar(12, 21), match(10, 21, 3, true), afar(21, 20)},
                             "Two players: red won 1, blue won 0\n"
                             "Friends on other computers: 3 played, 2 won, 1 lost\n"
                             "Longest rally: 1 throws"},
                    PageCase{"TwoPlayersEachWithTheirOwnWins",
                             {match(10, 21, 15, true), match(10, 21, 3, true), match(10, 2, 21, true)},
                             "Two players: red won 2, blue won 1\nLongest rally: 1 throws"}),
    CaseName());

// A line longer than its row breaks at the last space that fits, but not at
// one before a colon, and goes on indented on the next row.
TEST(RecordsPicture, BreaksALineLongerThanItsRowAtASpace) {
    GameRig rig;
    // Translations are keyed by the English text, and %1 stands for the number of throws.
    rig.platform.translations["Longest rally: %1 throws"] =
        "Longest rally of all the matches kept in the records file, in throws : %1";
    rig.platform.files[recordsFileName] = recordLine(match(10, 21, 15, true, false, 9));
    rig.loadQuietAndResume();
    rig.press(Key::records);
    // The line breaks after "in", not at the space before the colon. The rest follows on a new
    // row, indented by two spaces.
    EXPECT_EQ(rig.window.text(Control::recordsPicture),
              "Match records\n\nTwo players: red won 1, blue won 0\n"
              "Longest rally of all the matches kept in the records file, in\n"
              "  throws : 9\n\nPress F3 again to hide the records.");
}

}  // namespace
