#include <cmath>

#include <gtest/gtest.h>

#include "case_name.h"

#include "control/settings_fields.h"
#include "game_rig.h"

namespace {

TEST(StartUp, LeavesTheFirstPointSetUpAndTheGameInTimeout) {
    GameRig rig;
    rig.load();
    const auto& m = rig.m;
    EXPECT_EQ(m.ballx, 2700);
    EXPECT_EQ(m.bally, 10300);
    EXPECT_EQ(m.xdir, 1);
    EXPECT_EQ(m.ydir, -1);
    EXPECT_GE(m.yspeed, 5);
    EXPECT_LE(m.yspeed, 14);
    EXPECT_EQ(m.yspeed, std::floor(m.yspeed));
    EXPECT_EQ(m.manx, 2200);
    EXPECT_EQ(m.many, 10500);
    EXPECT_EQ(m.compx, 2000);
    EXPECT_EQ(m.compy, 9000);
    EXPECT_EQ(m.turn, 0);
    EXPECT_EQ(m.pts1, 0);
    EXPECT_EQ(m.pts2, 0);
    EXPECT_EQ(m.hitmsg, "");
    EXPECT_EQ(m.started, 0);
    EXPECT_EQ(m.talk, 1);
    EXPECT_EQ(m.autoplay, 0);
    EXPECT_FALSE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.text(Control::timeout), "(ESC) Resume");
    EXPECT_TRUE(rig.window.keyPreview);
    EXPECT_TRUE(rig.window.shown);
    EXPECT_EQ(rig.window.focus, Control::Man);
    for (const auto hidden : {Control::ann, Control::ins, Control::man3, Control::man4})
        EXPECT_FALSE(rig.window.isVisible(hidden));
    EXPECT_TRUE(rig.platform.cues.empty());
    EXPECT_EQ(rig.window.at(Control::pelota).moves, 0);  // nothing drawn until the first tick
}

// The first point is set up from the boxes' initial texts; the file's speeds
// arrive with the first timeout toggle.
TEST(StartUp, FirstPointUsesTheInitialSpeedsAndTheToggleTheFilesSpeeds) {
    GameRig rig;
    rig.platform.files["settings"] = "Y,300,5,100,N\r\n";
    rig.platform.randoms = {0.5};
    rig.game.form_load();
    EXPECT_EQ(rig.m.manspeed, 250);
    EXPECT_EQ(rig.m.compspeed, 10);
    EXPECT_EQ(rig.m.ballspeed, 100);
    EXPECT_EQ(rig.m.yspeed, 10);  // the whole part of 0.5 × 10, plus 5
    EXPECT_EQ(rig.window.text(Control::mn), "250");
    EXPECT_EQ(rig.window.text(Control::cs), "10");
    EXPECT_EQ(rig.settingsFile(), "Y,300,5,100,N\r\n");  // corrected only when the game ends
}

struct SpeedCase {
    const char* typed;
    double value;
    const char* shown;
};

class SpeedRule : public testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedRule, ClampsNumericallyAndWritesOnlyABoundBack) {
    GameRig rig;
    rig.load();
    rig.window.setText(Control::mn, GetParam().typed);
    rig.game.ptbegin();
    EXPECT_EQ(rig.m.manspeed, GetParam().value);
    EXPECT_EQ(rig.window.text(Control::mn), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(PlayerSpeed, SpeedRule,
                         testing::Values(SpeedCase{"150", 150, "150"}, SpeedCase{"149.5", 150, "150"},
                                         SpeedCase{"175.5", 175.5, "175.5"}, SpeedCase{"99", 150, "150"},
                                         SpeedCase{"300", 250, "250"}, SpeedCase{"250", 250, "250"},
                                         SpeedCase{"251", 250, "250"}, SpeedCase{"-200", 150, "150"},
                                         SpeedCase{" 200 ", 200, " 200 "}));

TEST(SpeedRule, ClampsANumberWithMoreDigitsThanADoubleHolds) {
    GameRig rig;
    rig.load();
    rig.window.setText(Control::mn, std::string(400, '9'));
    rig.game.ptbegin();
    EXPECT_EQ(rig.m.manspeed, 250);
    EXPECT_EQ(rig.window.text(Control::mn), "250");
}

// Outside start-up a box that holds no number must not stop the game.
TEST(SpeedRule, KeepsTheSpeedInForceWhenALaterBoxHoldsNoNumber) {
    GameRig rig;
    rig.load("Y,200,20,150,N\r\n");
    for (const char* typed : {"fast", "", "1e3", "1,5"}) {
        rig.window.setText(Control::mn, typed);
        rig.window.setText(Control::speed, typed);
        rig.game.ptbegin();
        EXPECT_EQ(rig.m.manspeed, 200) << typed;
        EXPECT_EQ(rig.m.ballspeed, 150) << typed;
        EXPECT_EQ(rig.window.text(Control::mn), "200") << typed;
        EXPECT_EQ(rig.window.text(Control::speed), "150") << typed;
    }
    rig.window.setText(Control::cs, "175.5x");
    rig.game.timeout_click();
    EXPECT_EQ(rig.window.text(Control::cs), "20");
}

class FlagRule : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(FlagRule, IsOnOnlyForExactlyYOrLowerCaseY) {
    GameRig rig;
    rig.load();
    rig.window.setText(Control::play, GetParam().first);
    rig.window.setText(Control::snd, GetParam().first);
    rig.game.timeout_click();
    EXPECT_EQ(rig.m.autoplay, GetParam().second);
    EXPECT_EQ(rig.m.talk, GetParam().second);
    EXPECT_EQ(rig.m.sndtext, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Texts, FlagRule,
                         testing::Values(std::pair{"Y", 1}, std::pair{"y", 1}, std::pair{"Y ", 0},
                                         std::pair{" Y", 0}, std::pair{"yes", 0}, std::pair{"", 0},
                                         std::pair{"N", 0}));

struct StartupCase {
    const char* name;
    std::optional<std::string> file;
    SettingsTexts boxes;  // after start-up
    int talk, autoplay;
    double manspeed, compspeed, ballspeed;
    std::string fileAfter;
};

const std::string defaultFile = "Y,150,10,100,N\r\n";
const SettingsTexts defaultBoxes{"Y", "150", "10", "100", "N"};

class StartupSettings : public testing::TestWithParam<StartupCase> {};

TEST_P(StartupSettings, FillTheBoxesOrRecoverTheDefaultFile) {
    const auto& c = GetParam();
    GameRig rig;
    rig.load(c.file);
    for (std::size_t i = 0; i < settingsBoxes.size(); ++i)
        EXPECT_EQ(rig.window.text(settingsBoxes[i]), c.boxes[i]) << i;
    EXPECT_EQ(rig.m.talk, c.talk);
    EXPECT_EQ(rig.m.autoplay, c.autoplay);
    EXPECT_EQ(rig.m.manspeed, c.manspeed);
    EXPECT_EQ(rig.m.compspeed, c.compspeed);
    EXPECT_EQ(rig.m.ballspeed, c.ballspeed);
    EXPECT_EQ(rig.settingsFile(), c.fileAfter);
    EXPECT_EQ(rig.window.text(Control::timeout), "(ESC) Resume");
    EXPECT_FALSE(rig.window.timerEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupSettings,
    testing::Values(
        StartupCase{"Missing", std::nullopt, defaultBoxes, 1, 0, 150, 10, 100, defaultFile},
        StartupCase{"Default", defaultFile, defaultBoxes, 1, 0, 150, 10, 100, defaultFile},
        StartupCase{"AllAtMaxima", "y,250,30,200,y\r\n", {"y", "250", "30", "200", "y"}, 1, 1, 250, 30, 200,
                    "y,250,30,200,y\r\n"},
        StartupCase{"OutOfRangeSpeedsClamped", "Y,300,5,100,N\r\n", {"Y", "250", "10", "100", "N"}, 1, 0, 250,
                    10, 100, "Y,300,5,100,N\r\n"},
        StartupCase{"FourFieldsRecover", "Y,150,10,100\r\n", defaultBoxes, 1, 0, 150, 10, 100, defaultFile},
        StartupCase{"SpeedNoNumberRecovers", "N,fast,30,200,Y\r\n", defaultBoxes, 1, 0, 150, 10, 100,
                    defaultFile},
        StartupCase{"QuotedSpeedWithCommaRecovers", "Y,\"1,5\",10,100,N\r\n", defaultBoxes, 1, 0, 150, 10, 100,
                    defaultFile},
        StartupCase{"EmptyFileRecovers", "", defaultBoxes, 1, 0, 150, 10, 100, defaultFile},
        StartupCase{"FiveLines", "Y\r\n200\r\n10\r\n100\r\nN\r\n", {"Y", "200", "10", "100", "N"}, 1, 0, 200, 10,
                    100, "Y\r\n200\r\n10\r\n100\r\nN\r\n"},
        StartupCase{"SixthFieldIgnored", "Y,150,10,100,N,Y\r\n", defaultBoxes, 1, 0, 150, 10, 100,
                    "Y,150,10,100,N,Y\r\n"},
        StartupCase{"LeadingBlanks", " Y, 150,  10,100,N\r\n", defaultBoxes, 1, 0, 150, 10, 100,
                    " Y, 150,  10,100,N\r\n"},
        StartupCase{"QuotedAutoplayWithComma", "Y,150,10,100,\"y,Y\"\r\n", {"Y", "150", "10", "100", "y,Y"}, 1, 0,
                    150, 10, 100, "Y,150,10,100,\"y,Y\"\r\n"},
        StartupCase{"YesIsNoFlag", "Yes,150,10,100,N\r\n", {"Yes", "150", "10", "100", "N"}, 0, 0, 150, 10, 100,
                    "Yes,150,10,100,N\r\n"}),
    CaseName{});

// The recovery's file write may fail too; the game still starts with the
// defaults and writes nothing.
TEST(StartupSettings, ReadOnlyFolderStillStartsWithTheDefaults) {
    GameRig rig;
    rig.platform.folderWritable = false;
    rig.load("Y,fast,10,100,N\r\n");
    EXPECT_EQ(rig.window.text(Control::mn), "150");
    EXPECT_EQ(rig.window.text(Control::timeout), "(ESC) Resume");
    EXPECT_EQ(rig.settingsFile(), "Y,fast,10,100,N\r\n");
}

}  // namespace
