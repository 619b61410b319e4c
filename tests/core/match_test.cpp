// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include <gtest/gtest.h>

#include "game/cue_names.h"
#include "game_rig.h"

namespace {

// Plays a whole autoplay match on the virtual clock until the program ends.
void playToTheEnd(GameRig& rig) {
    rig.press(Key::timeout);
    try {
        rig.runTicks(100'000'000);
    } catch (const ProgramEnded&) {
        return;
    }
    FAIL() << "the match did not end";
}

TEST(WholeMatch, AutoplayRunsToAWinnerAnnouncingEveryPointInOrder) {
    for (const char* settings : {"N,250,30,200,Y\r\n", "Y,150,10,50,Y\r\n"}) {
        GameRig rig;
        rig.load(settings);
        playToTheEnd(rig);
        const int red = rig.m.side(Side::red).points, blue = rig.m.side(Side::blue).points;
        EXPECT_TRUE((red > 20 && blue <= 20) || (blue > 20 && red <= 20)) << red << "-" << blue;
        const auto& said = rig.window.announcements;
        ASSERT_EQ(said.size(), static_cast<std::size_t>(red + blue));
        for (std::size_t i = 0; i + 1 < said.size(); ++i)
            EXPECT_NE(said[i].find("Point for "), std::string::npos) << i;
        EXPECT_NE(said.back().find(red > 20 ? "Winner - Player 1" : "Winner - Computer"), std::string::npos);
        EXPECT_EQ(rig.settingsFile(), settings);
        if (settings[0] == 'N') {
            EXPECT_TRUE(rig.platform.cues.empty());
        } else {
            // Only cues of the pack (cue_names_test.cpp holds it to the cue maker's).
            const auto pack = cue::every();
            for (const auto& played : rig.platform.cues)
                EXPECT_NE(std::ranges::find(pack, played.wav), pack.end()) << played.wav;
        }
    }
}

}  // namespace
