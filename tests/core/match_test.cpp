// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

// Plays a whole autoplay match on the virtual clock until the program ends.
void playToTheEnd(GameRig& rig) {
    rig.press(Key::escape);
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
        const auto& m = rig.m;
        EXPECT_TRUE((m.playerPoints > 20 && m.computerPoints <= 20) ||
                    (m.computerPoints > 20 && m.playerPoints <= 20))
            << m.playerPoints << "-" << m.computerPoints;
        const auto& said = rig.window.announcements;
        ASSERT_EQ(said.size(), static_cast<std::size_t>(m.playerPoints + m.computerPoints));
        for (std::size_t i = 0; i + 1 < said.size(); ++i)
            EXPECT_NE(said[i].find("Point for "), std::string::npos) << i;
        EXPECT_NE(said.back().find(m.playerPoints > 20 ? "Winner - Player 1" : "Winner - Computer"),
                  std::string::npos);
        EXPECT_EQ(rig.settingsFile(), settings);
        if (settings[0] == 'N') {
            EXPECT_TRUE(rig.platform.cues.empty());
        }
    }
}

}  // namespace
