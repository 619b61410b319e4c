// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"

#include "game_rig.h"
#include "rules/settings_boxes.h"

namespace {

// The three controls are made visible before loading, so the later checks prove that start-up
// hides them. Positions and directions are fixed values, while ySpeed may be any whole number from
// 5 to 14.
TEST(StartUp, LeavesTheFirstPointSetUpAndTheGameInTimeout) {
    GameRig rig;
    const std::vector<Control> hiddenByStartUp{Control::rulesPicture, Control::playerCatchPose,
                                               Control::computerCatchPose};
    // Without this step, the visibility checks at the end would pass even if start-up never
    // touched these controls.
    for (const auto c : hiddenByStartUp) rig.window.setVisible(c, true);
    rig.load();
    const auto& m = rig.m;
    EXPECT_EQ(m.ballX, 2700);
    EXPECT_EQ(m.ballY, 10300);
    EXPECT_EQ(m.xDirection, 1);
    EXPECT_EQ(m.yDirection, -1);
    // ySpeed comes from the platform's random draw as the whole part of the draw times 10, plus 5.
    // A draw in [0,1) therefore gives 5 through 14, and these three checks accept any of them.
    EXPECT_GE(m.ySpeed, 5);
    EXPECT_LE(m.ySpeed, 14);
    EXPECT_EQ(m.ySpeed, std::floor(m.ySpeed));
    EXPECT_EQ(m.playerX, 2200);
    EXPECT_EQ(m.playerY, 10500);
    EXPECT_EQ(m.computerX, 2000);
    EXPECT_EQ(m.computerY, 9000);
    EXPECT_EQ(m.turn, Side::player);
    EXPECT_EQ(m.playerPoints, 0);
    EXPECT_EQ(m.computerPoints, 0);
    EXPECT_EQ(m.hitText, "");
    EXPECT_FALSE(m.resumedOnce);
    EXPECT_TRUE(m.talking);
    EXPECT_FALSE(m.autoplay);
    // Start-up ends in a timeout: the timer is off and the label offers to resume.
    EXPECT_FALSE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    EXPECT_TRUE(rig.window.keyPreview);
    EXPECT_TRUE(rig.window.shown);
    EXPECT_EQ(rig.window.focus, Control::playerSprite);
    for (const auto c : hiddenByStartUp) EXPECT_FALSE(rig.window.isVisible(c));
    // No sound cue has played yet; the intro cues belong to the first resume.
    EXPECT_TRUE(rig.platform.cues.empty());
    EXPECT_EQ(rig.window.at(Control::ball).moves, 0);  // nothing drawn until the first tick
}

// The first point is set up from the boxes' initial texts; the file's speeds
// arrive with the first timeout toggle.
TEST(StartUp, FirstPointUsesTheInitialSpeedsAndTheToggleTheFilesSpeeds) {
    GameRig rig;
    // The file's player speed of 300 is above its bound and its computer speed of 5 is below its
    // bound. The single random value fixes the ySpeed draw. startUp is called directly rather than
    // through load.
    rig.platform.files["settings"] = "Y,300,5,100,N\r\n";
    rig.platform.randoms = {0.5};
    rig.game.startUp();
    // 300 comes out as the player's upper bound of 250, and 5 as the computer's lower bound of 10,
    // matching the box texts checked below.
    EXPECT_EQ(rig.m.playerSpeed, 250);
    EXPECT_EQ(rig.m.computerSpeed, 10);
    EXPECT_EQ(rig.m.ballSpeed, 100);
    EXPECT_EQ(rig.m.ySpeed, 10);  // the whole part of 0.5 × 10, plus 5
    EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "250");
    EXPECT_EQ(rig.window.text(Control::computerSpeedBox), "10");
    // The clamped values go to the boxes only; the file keeps its out-of-range speeds.
    EXPECT_EQ(rig.settingsFile(), "Y,300,5,100,N\r\n");  // corrected only when the game ends
}

// The box typed into, the text typed, the speed expected in force afterwards, and the text the box
// is expected to show afterwards.
struct SpeedCase {
    Control box;
    const char* typed;
    double value;
    const char* shown;
};

// Any box other than the player or computer box maps to the ball speed, so the speed cases use
// only the three speed boxes.
double speedOf(const MatchState& m, Control box) {
    if (box == Control::playerSpeedBox) return m.playerSpeed;
    return box == Control::computerSpeedBox ? m.computerSpeed : m.ballSpeed;
}

class SpeedRule : public testing::TestWithParam<SpeedCase> {};

// Starting a point re-reads the typed box. The box is rewritten only when the value was clamped,
// so an in-range text keeps its exact form.
TEST_P(SpeedRule, ClampsNumericallyAndWritesOnlyABoundBack) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load();
    rig.window.setText(c.box, c.typed);
    rig.game.startPoint();
    EXPECT_EQ(speedOf(rig.m, c.box), c.value);
    EXPECT_EQ(rig.window.text(c.box), c.shown);
}

constexpr Control player = Control::playerSpeedBox, computer = Control::computerSpeedBox,
                  ball = Control::ballSpeedBox;

// The player range is 150 to 250. "149.5" and "-200" rise to 150, and "300" falls to 250. "175.5"
// keeps its fraction. " 200 " is read as 200 despite the blanks, and since it needs no clamp it
// stays as typed.
INSTANTIATE_TEST_SUITE_P(
    PlayerSpeed, SpeedRule,
    testing::Values(SpeedCase{player, "150", 150, "150"}, SpeedCase{player, "149.5", 150, "150"},
                    SpeedCase{player, "149", 150, "150"}, SpeedCase{player, "175.5", 175.5, "175.5"},
                    SpeedCase{player, "99", 150, "150"}, SpeedCase{player, "300", 250, "250"},
                    SpeedCase{player, "250", 250, "250"}, SpeedCase{player, "251", 250, "250"},
                    SpeedCase{player, "-200", 150, "150"}, SpeedCase{player, " 200 ", 200, " 200 "}));

// At and just past each bound.
INSTANTIATE_TEST_SUITE_P(ComputerSpeed, SpeedRule,
                         testing::Values(SpeedCase{computer, "9", 10, "10"},
                                         SpeedCase{computer, "10", 10, "10"},
                                         SpeedCase{computer, "30", 30, "30"},
                                         SpeedCase{computer, "31", 30, "30"}));

// The ball range is 50 to 200, checked at each bound and one past it.
INSTANTIATE_TEST_SUITE_P(BallSpeed, SpeedRule,
                         testing::Values(SpeedCase{ball, "49", 50, "50"}, SpeedCase{ball, "50", 50, "50"},
                                         SpeedCase{ball, "200", 200, "200"},
                                         SpeedCase{ball, "201", 200, "200"}));

// Four hundred nines is far more digits than a double keeps exactly, yet the text still reads as a
// huge number and clamps to 250 rather than counting as no number.
TEST(SpeedRule, ClampsANumberWithMoreDigitsThanADoubleHolds) {
    GameRig rig;
    rig.load();
    rig.window.setText(Control::playerSpeedBox, std::string(400, '9'));
    rig.game.startPoint();
    EXPECT_EQ(rig.m.playerSpeed, 250);
    EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "250");
}

// Outside start-up a box that holds no number must not stop the game.
TEST(SpeedRule, KeepsTheSpeedInForceWhenALaterBoxHoldsNoNumber) {
    GameRig rig;
    // The file sets the player speed to 200 and the ball speed to 150. These are the speeds a
    // later box with no number falls back to.
    rig.load("Y,200,20,150,N\r\n");
    // None of these texts counts as a number: a word, an empty box, exponent notation and a
    // decimal comma. Each one leaves the speed unchanged and puts the speed in force back in the
    // box.
    for (const char* typed : {"fast", "", "1e3", "1,5"}) {
        rig.window.setText(Control::playerSpeedBox, typed);
        rig.window.setText(Control::ballSpeedBox, typed);
        rig.game.startPoint();
        EXPECT_EQ(rig.m.playerSpeed, 200) << typed;
        EXPECT_EQ(rig.m.ballSpeed, 150) << typed;
        EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "200") << typed;
        EXPECT_EQ(rig.window.text(Control::ballSpeedBox), "150") << typed;
    }
    // A trailing letter also makes no number. The timeout toggle, like a point start, restores the
    // computer box to the 20 in force.
    rig.window.setText(Control::computerSpeedBox, "175.5x");
    rig.game.toggleTimeout();
    EXPECT_EQ(rig.window.text(Control::computerSpeedBox), "20");
}

// Each parameter pairs a box text with the flag value expected from it.
class FlagRule : public testing::TestWithParam<std::pair<const char*, bool>> {};

// The timeout toggle reads both flag boxes, which a point start does not. Only an exact "Y" or "y"
// turns a flag on; any blank, longer word or empty text leaves it off.
TEST_P(FlagRule, IsOnOnlyForExactlyYOrLowerCaseY) {
    GameRig rig;
    rig.load();
    rig.window.setText(Control::autoplayBox, GetParam().first);
    rig.window.setText(Control::talkingBox, GetParam().first);
    rig.game.toggleTimeout();
    EXPECT_EQ(rig.m.autoplay, GetParam().second);
    EXPECT_EQ(rig.m.talking, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Texts, FlagRule,
                         testing::Values(std::pair{"Y", true}, std::pair{"y", true}, std::pair{"Y ", false},
                                         std::pair{" Y", false}, std::pair{"yes", false},
                                         std::pair{"", false}, std::pair{"N", false}));

// file holds the settings file's content before start-up, with nullopt for no file. fileAfter is
// the content expected once start-up is done.
struct StartupCase {
    const char* name;
    std::optional<std::string> file;
    SettingsTexts boxes;  // after start-up
    bool talking, autoplay;
    double playerSpeed, computerSpeed, ballSpeed;
    std::string fileAfter;
};

// The fields in order are talking, player speed, computer speed, ball speed and autoplay.
const std::string defaultFile = "Y,150,10,100,N\r\n";
const SettingsTexts defaultBoxes{"Y", "150", "10", "100", "N"};

class StartupSettings : public testing::TestWithParam<StartupCase> {};

TEST_P(StartupSettings, FillTheBoxesOrRecoverTheDefaultFile) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load(c.file);
    EXPECT_EQ(settingsBoxTexts(rig.window), c.boxes);
    EXPECT_EQ(rig.m.talking, c.talking);
    EXPECT_EQ(rig.m.autoplay, c.autoplay);
    EXPECT_EQ(rig.m.playerSpeed, c.playerSpeed);
    EXPECT_EQ(rig.m.computerSpeed, c.computerSpeed);
    EXPECT_EQ(rig.m.ballSpeed, c.ballSpeed);
    EXPECT_EQ(rig.settingsFile(), c.fileAfter);
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    EXPECT_FALSE(rig.window.timerEnabled());
}

// A missing, empty, short or unreadable file is replaced by the default file and the defaults. In
// SpeedNoNumberRecovers, for example, the file's N for talking is discarded and talking ends up
// on. A readable file is never rewritten, even when its speeds are clamped. Fields may be split by
// commas or line breaks, may carry leading blanks, may be quoted to hold a comma, and may be
// followed by a sixth field that is ignored.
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
    // The speed "fast" forces recovery, but the folder cannot be written. The bad file therefore
    // stays as it was, the boxes still get the defaults, and exactly one report is made.
    GameRig rig;
    rig.platform.folderWritable = false;
    rig.load("Y,fast,10,100,N\r\n");
    EXPECT_EQ(rig.window.text(Control::playerSpeedBox), "150");
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "(ESC) Resume");
    EXPECT_EQ(rig.settingsFile(), "Y,fast,10,100,N\r\n");
    EXPECT_EQ(rig.platform.reports,
              std::vector<std::string>{
                  "fronton: the settings cannot be saved: cannot write the file \"settings\" in "
                  "the game folder; playing with the default settings"});
}

}  // namespace
