#include <gtest/gtest.h>

#include "game_rig.h"

namespace {

TEST(Pause, LastsItsFifthsOfASecondAndResetsToOneFifth) {
    GameRig rig;
    rig.load();
    rig.m.nowtime = 0;
    for (const auto& [fifths, seconds] : {std::pair{1.0, 0.2}, std::pair{12.0, 2.4}, std::pair{40.0, 8.0}}) {
        const double before = rig.platform.elapsed();
        rig.m.pausetime = fifths;
        rig.game.pauser();
        EXPECT_NEAR(rig.platform.elapsed() - before, seconds, 1e-9);
        EXPECT_EQ(rig.m.pausetime, 1);
    }
}

// Before any pause pausetime is 0, so the first catch of a quiet run does not
// wait at all; later ones wait a fifth.
TEST(Pause, TheFirstPauseOfARunLastsNothing) {
    GameRig rig;
    rig.loadQuietAndResume();
    EXPECT_EQ(rig.m.pausetime, 0);
    const double before = rig.platform.elapsed();
    rig.game.pauser();
    EXPECT_EQ(rig.platform.elapsed(), before);
    rig.game.pauser();
    EXPECT_NEAR(rig.platform.elapsed() - before, 0.2, 1e-9);
}

// Nested pauses share the end time: the inner one replaces it, and the outer
// one ends as soon as the inner one returns.
TEST(Pause, AnInnerPauseEndsTheOuterOne) {
    GameRig rig;
    rig.load();
    rig.m.nowtime = 0;
    const double before = rig.platform.elapsed();
    rig.platform.at(before + 0.5, [&] {
        rig.window.setVisible(Control::man4, true);
        rig.m.pausetime = 1;
        rig.game.pauser();
    });
    rig.m.pausetime = 10;
    rig.game.pauser();
    EXPECT_NEAR(rig.platform.elapsed() - before, 0.7, 1e-9);
    EXPECT_FALSE(rig.window.isVisible(Control::man4));
}

TEST(Pause, HandlesKeysAndClicksWhileItWaits) {
    GameRig rig;
    rig.loadQuietAndResume();
    const double start = rig.platform.elapsed();
    rig.platform.at(start + 1, [&] { rig.press(key::Left); });
    rig.platform.at(start + 2, [&] { rig.game.instructions_click(); });
    rig.platform.at(start + 3, [&] { rig.press(key::Escape); });
    rig.m.pausetime = 40;
    rig.game.pauser();
    EXPECT_EQ(rig.m.manx, 2200 - 150);
    EXPECT_TRUE(rig.window.isVisible(Control::ins));
    EXPECT_FALSE(rig.window.timerEnabled());
    EXPECT_EQ(rig.window.text(Control::timeout), "(ESC) Resume");
}

}  // namespace
