// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game_rig.h"

// In another language every text the game shows is the platform's translation
// of it, and the timeout caption, translated, still records the state.
namespace {

// A stand-in language whose texts no English text can be taken for.
const std::map<std::string, std::string> bracketed{
    {"Announcer Says:", "[says]"},
    {"Hit Wood - ", "[wood] "},
    {"Point for Player 1", "[point 1]"},
    {"Winner - Computer", "[computer wins]"},
    {"NOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 1", "[game point 1]"},
    {"(ESC) Timeout", "[pause]"},
    {"(ESC) Resume", "[resume]"},
    {"Want to Quit Y/N", "[quit? Y/N]"},
    {"Exit The Game", "[quit]"},
};

struct TranslatedRig : GameRig {
    TranslatedRig() {
        platform.translations = bracketed;
        window.setText(Control::timeoutLabel, "[pause]");  // as the window shows it at start
    }
};

TEST(OtherLanguage, TheAnnouncerBoxSpeaksIt) {
    TranslatedRig rig;
    rig.loadQuietAndResume();
    auto& m = rig.m;
    m.side(Side::red).points = 19, m.side(Side::blue).points = 4, m.turn = Side::blue;
    rig.putBallInTheWood();
    rig.game.tick();
    EXPECT_EQ(rig.window.announcements.back(), "[says]\r\n\r\n[wood] [point 1]\r\n[game point 1]");

    m.side(Side::red).points = 20, m.side(Side::blue).points = 20, m.turn = Side::red;
    rig.putBallInTheWood();
    EXPECT_THROW(rig.game.tick(), ProgramEnded);
    EXPECT_EQ(rig.window.announcements.back(), "[says]\r\n\r\n[wood] [computer wins]");
}

TEST(OtherLanguage, TheTimeoutCaptionStillRecordsTheState) {
    TranslatedRig rig;
    rig.load();
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "[resume]");
    EXPECT_FALSE(rig.window.timerEnabled());
    rig.m.resumedOnce = true;  // no intro
    rig.game.toggleTimeout();
    EXPECT_EQ(rig.window.text(Control::timeoutLabel), "[pause]");
    EXPECT_TRUE(rig.window.timerEnabled());
}

// A language may give both captions one text: the toggles still alternate,
// and the first resume still plays the intro.
TEST(OtherLanguage, EqualCaptionsStillPauseAndResumeInTurn) {
    GameRig rig;
    rig.platform.translations = {{"(ESC) Timeout", "[ESC]"}, {"(ESC) Resume", "[ESC]"}};
    rig.window.setText(Control::timeoutLabel, "[ESC]");
    rig.load();
    EXPECT_FALSE(rig.window.timerEnabled());
    rig.game.toggleTimeout();
    EXPECT_TRUE(rig.m.resumedOnce);
    EXPECT_EQ(rig.platform.cues.size(), 2u);  // the intro's two cues
    for (const bool running : {true, false, true}) {
        EXPECT_EQ(rig.window.timerEnabled(), running);
        EXPECT_EQ(rig.window.text(Control::timeoutLabel), "[ESC]");
        rig.game.toggleTimeout();
    }
}

// The answer and the settings file stay the same in every language.
TEST(OtherLanguage, TheQuitPromptSpeaksItAndTakesY) {
    TranslatedRig rig;
    rig.load();
    EXPECT_THROW(rig.press(Key::quit), ProgramEnded);
    EXPECT_EQ(rig.platform.promptsShown.back(), "[quit]|[quit? Y/N]|Y");
    EXPECT_EQ(rig.settingsFile(), "Y,150,10,100,N\r\n");
}

}  // namespace
