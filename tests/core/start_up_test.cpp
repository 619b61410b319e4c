// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"

#include "files/settings_boxes.h"
#include "game_rig.h"

namespace {

// Checks startUp, reached through the rig's load. It covers the first point's positions and
// directions, both scores at zero, the window set up and held in timeout, and the five settings
// read from the file into the boxes and MatchState. A file that cannot be read as five fields with
// number speeds is replaced by the default line. A readable file is left untouched even when its
// speeds are clamped. When the folder cannot be written, the game still starts with the defaults
// and reports once.
TEST(StartUp, LeavesTheFirstPointSetUpAndTheGameInTimeout) {
    GameRig rig;
    // Made visible first, so the test proves that start-up hides them rather than finding them
    // already hidden.
    const std::vector<Control> hiddenByStartUp{Control::rulesPicture, Control::playerCatchPose,
                                               Control::computerCatchPose};
    for (const auto c : hiddenByStartUp) rig.window.setVisible(c, true);
    rig.load();
    const auto& m = rig.m;
    EXPECT_EQ(m.ballX, 2700);
    EXPECT_EQ(m.ballY, 10300);
    EXPECT_EQ(m.xDirection, 1);
    EXPECT_EQ(m.yDirection, -1);
    // ySpeed is drawn at random, so only its range and that it is a whole number are checked; the
    // next test traces one draw.
    EXPECT_GE(m.ySpeed, 5);
    EXPECT_LE(m.ySpeed, 14);
    EXPECT_EQ(m.ySpeed, std::floor(m.ySpeed));
    EXPECT_EQ(m.side(Side::red).x, 2200);
    EXPECT_EQ(m.side(Side::red).y, 10500);
    EXPECT_EQ(m.side(Side::blue).x, 2000);
    EXPECT_EQ(m.side(Side::blue).y, 9000);
    EXPECT_EQ(m.turn, Side::red);
    EXPECT_EQ(m.side(Side::red).points, 0);
    EXPECT_EQ(m.side(Side::blue).points, 0);
    EXPECT_EQ(m.hitText, "");
    EXPECT_FALSE(m.resumedOnce);
    EXPECT_TRUE(m.talking);
    // Red starts with a person, and blue with the computer.
    EXPECT_EQ(m.side(Side::red).player, Player::person);
    EXPECT_EQ(m.side(Side::blue).player, Player::computer);
    EXPECT_FALSE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    EXPECT_TRUE(rig.window.keyPreview);
    EXPECT_TRUE(rig.window.shown);
    EXPECT_EQ(rig.window.focus, Control::playerSprite);
    for (const auto c : hiddenByStartUp) EXPECT_FALSE(rig.window.isVisible(c));
    // Start-up plays no sound.
    EXPECT_TRUE(rig.platform.cues.empty());
    EXPECT_EQ(rig.window.at(Control::ball).moves, 0);  // nothing drawn until the first tick
}

// The first point is set up from the boxes' initial texts; the file's speeds
// arrive with the first timeout toggle.
TEST(StartUp, FirstPointUsesTheInitialSpeedsAndTheToggleTheFilesSpeeds) {
    GameRig rig;
    rig.platform.files["settings"] = "Y,300,5,100,N\r\n";
    rig.platform.randoms = {0.5};
    rig.game.startUp();
    // The file's 300 and 5 lie outside their ranges and come out as the bounds 250 and 10, both in
    // MatchState and in the boxes.
    EXPECT_EQ(rig.m.playerSpeed, 250);
    EXPECT_EQ(rig.m.computerSpeed, 10);
    EXPECT_EQ(rig.m.ballSpeed, 100);
    EXPECT_EQ(rig.m.ySpeed, 10);  // the whole part of 0.5 × 10, plus 5
    EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "250");
    EXPECT_EQ(rig.window.text(Control::computerSpeedBox), "10");
    EXPECT_EQ(rig.settingsFile(), "Y,300,5,100,N\r\n");  // corrected only when the game ends
}

struct StartupCase {
    const char* name;
    // nullopt means no settings file exists at start-up.
    std::optional<std::string> file;
    SettingsTexts boxes;  // after start-up
    bool talking, autoplay;
    double playerSpeed, computerSpeed, ballSpeed;
    // The file's bytes after start-up: the default line when reading failed, otherwise the
    // original bytes.
    std::string fileAfter;
};

const std::string defaultFile = "Y,150,10,100,N\r\n";
const SettingsTexts defaultBoxes{"Y", "150", "10", "100", "N"};

class StartupSettings : public testing::TestWithParam<StartupCase> {};

// Every case also ends in timeout with the timer off, whatever the file held.
TEST_P(StartupSettings, FillTheBoxesOrRecoverTheDefaultFile) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load(c.file);
    // settingsBoxTexts reads the five boxes back from the window in file order.
    EXPECT_EQ(settingsBoxTexts(rig.window), c.boxes);
    EXPECT_EQ(rig.m.talking, c.talking);
    // Autoplay is seen through whoPlays for red, not through a stored field.
    EXPECT_EQ((rig.game.whoPlays(Side::red) == Player::autoplay), c.autoplay);
    EXPECT_EQ(rig.m.playerSpeed, c.playerSpeed);
    EXPECT_EQ(rig.m.computerSpeed, c.computerSpeed);
    EXPECT_EQ(rig.m.ballSpeed, c.ballSpeed);
    EXPECT_EQ(rig.settingsFile(), c.fileAfter);
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    EXPECT_FALSE(rig.window.timerEnabled());
}

// Four fields, a speed that is no number, a quoted "1,5" speed and an empty file all fall back to
// the defaults and rewrite the file. Out-of-range speeds fix the boxes but leave the file. Leading
// blanks are skipped by the reader, while a quoted " Y", 'y' and Yes are kept in the boxes yet
// switch no flag on.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupSettings,
    testing::Values(
        StartupCase{"Missing", std::nullopt, defaultBoxes, true, false, 150, 10, 100, defaultFile},
        StartupCase{"Default", defaultFile, defaultBoxes, true, false, 150, 10, 100, defaultFile},
        StartupCase{"AllAtMaxima",
                    "y,250,30,200,y\r\n",
                    {"y", "250", "30", "200", "y"},
                    true,
                    true,
                    250,
                    30,
                    200,
                    "y,250,30,200,y\r\n"},
        StartupCase{"OutOfRangeSpeedsClamped",
                    "Y,300,5,100,N\r\n",
                    {"Y", "250", "10", "100", "N"},
                    true,
                    false,
                    250,
                    10,
                    100,
                    "Y,300,5,100,N\r\n"},
        StartupCase{"FourFieldsRecover", "Y,150,10,100\r\n", defaultBoxes, true, false, 150, 10, 100,
                    defaultFile},
        StartupCase{"SpeedNoNumberRecovers", "N,fast,30,200,Y\r\n", defaultBoxes, true, false, 150, 10, 100,
                    defaultFile},
        StartupCase{"QuotedSpeedWithCommaRecovers", "Y,\"1,5\",10,100,N\r\n", defaultBoxes, true, false, 150,
                    10, 100, defaultFile},
        StartupCase{"EmptyFileRecovers", "", defaultBoxes, true, false, 150, 10, 100, defaultFile},
        StartupCase{"FiveLines",
                    "Y\r\n200\r\n10\r\n100\r\nN\r\n",
                    {"Y", "200", "10", "100", "N"},
                    true,
                    false,
                    200,
                    10,
                    100,
                    "Y\r\n200\r\n10\r\n100\r\nN\r\n"},
        StartupCase{"SixthFieldIgnored", "Y,150,10,100,N,Y\r\n", defaultBoxes, true, false, 150, 10, 100,
                    "Y,150,10,100,N,Y\r\n"},
        StartupCase{"LeadingBlanks", " Y, 150,  10,100,N\r\n", defaultBoxes, true, false, 150, 10, 100,
                    " Y, 150,  10,100,N\r\n"},
        StartupCase{"QuotedAutoplayWithComma",
                    "Y,150,10,100,\"y,Y\"\r\n",
                    {"Y", "150", "10", "100", "y,Y"},
                    true,
                    false,
                    150,
                    10,
                    100,
                    "Y,150,10,100,\"y,Y\"\r\n"},
        // Lines the game writes for a leading blank and for double quotes.
        StartupCase{"QuotedLeadingBlankKeepsTalkingOff",
                    "\" Y\",150,10,100,'y'\r\n",
                    {" Y", "150", "10", "100", "'y'"},
                    false,
                    false,
                    150,
                    10,
                    100,
                    "\" Y\",150,10,100,'y'\r\n"},
        StartupCase{"YesIsNoFlag",
                    "Yes,150,10,100,N\r\n",
                    {"Yes", "150", "10", "100", "N"},
                    false,
                    false,
                    150,
                    10,
                    100,
                    "Yes,150,10,100,N\r\n"}),
    CaseName{});

// The recovery's file write may fail too; the game still starts with the
// defaults, writes nothing, and says once that it cannot save the settings.
TEST(StartupSettings, ReadOnlyFolderStillStartsWithTheDefaults) {
    GameRig rig;
    // Writing to the folder fails, so the recovery from the unreadable speed "fast" cannot replace
    // the file.
    rig.platform.folderWritable = false;
    rig.load("Y,fast,10,100,N\r\n");
    EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "150");
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    // The unreadable line stays on disk as it was.
    EXPECT_EQ(rig.settingsFile(), "Y,fast,10,100,N\r\n");
    // Exactly one report is made, naming the file and saying that play goes on with the defaults.
    EXPECT_EQ(rig.platform.reports,
              std::vector<std::string>{
                  "fronton: the settings cannot be saved: cannot write the file \"settings\" in "
                  "the game folder; playing with the default settings"});
}

}  // namespace
