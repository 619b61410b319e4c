#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "started_window.h"

namespace {

using Clicks = StartedWindow;

TEST_F(Clicks, OnTheTimeoutLabelToggleTimeout) {
    ASSERT_EQ(caption(), "(ESC) Resume");
    click(Control::timeout);
    EXPECT_EQ(caption(), "(ESC) Timeout");
    EXPECT_EQ(platform.cues, (std::vector<std::string>{"jaialai.wav", "allright.wav"}));
    click(Control::timeout);
    EXPECT_EQ(caption(), "(ESC) Resume");
}

TEST_F(Clicks, OnOtherLabelsDoNothing) {
    for (Control label : {Control::Label4, Control::speed1, Control::Label1, Control::Label5}) {
        click(label);
        EXPECT_EQ(caption(), "(ESC) Resume") << layout::entry(label).name;
    }
}

TEST_F(Clicks, OnTheTimeoutLabelGoToTheRulesPictureWhileItShows) {
    click(Control::Instructions);
    ASSERT_TRUE(window.isVisible(Control::ins));
    click(Control::timeout);
    EXPECT_EQ(caption(), "(ESC) Resume");
    QTest::keyClick(native(), Qt::Key_Escape);
    EXPECT_EQ(caption(), "(ESC) Timeout");
}

TEST_F(Clicks, OnTheInstructionsButtonShowAndHideTheRules) {
    click(Control::Instructions);
    EXPECT_TRUE(window.isVisible(Control::ins));
    click(Control::Instructions);
    EXPECT_FALSE(window.isVisible(Control::ins));
}

TEST_F(Clicks, OnTheDonateButtonOpenTheDonationPage) {
    click(Control::web);
    ASSERT_EQ(platform.addresses.size(), 1u);
    EXPECT_NE(platform.addresses.front().find("/xclick/"), std::string::npos);
}

// The title bar's close button saves the settings and ends the game.
TEST_F(Clicks, OnTheCloseButtonSaveTheSettingsAndEndTheGame) {
    window.setText(Control::mn, "200");
    platform.onEnd = [&] {
        std::fputs(platform.files["settings"].c_str(), stderr);
        std::_Exit(0);
    };
    EXPECT_EXIT(window.close(), ::testing::ExitedWithCode(0), "Y,200,10,100,N\r\n");
}

}  // namespace
