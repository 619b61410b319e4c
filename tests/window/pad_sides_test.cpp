// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pads/pad_sides.h"

// Which pad plays which side, pads plugged in and out and asked in turn.
namespace pad_sides {

// One scripted step of a game; `side` is only read by two-player steps, as the side the pad must
// get, so other steps keep the red default.
struct Step {
    enum { plug, unplug, onePlayer, twoPlayers, swap } action;
    int pad;
    Side side = Side::red;  // the side the pad is asked to play
};

Step plug(int pad) { return {Step::plug, pad}; }
Step unplug(int pad) { return {Step::unplug, pad}; }
Step inOnePlayerGame(int pad) { return {Step::onePlayer, pad}; }
Step inTwoPlayerGame(int pad, Side side) { return {Step::twoPlayers, pad, side}; }
// The swap case never reads `pad`, so 0 is only filler.
Step swapSides() { return {Step::swap, 0}; }

// Any side other than red prints as "blue"; comparing names rather than enum values keeps failure
// messages readable.
std::string nameOf(Side side) { return side == Side::red ? "red" : "blue"; }

constexpr Side red = Side::red;
constexpr Side blue = Side::blue;

TEST(PadSides, EachPadPlaysItsSide) {
    const struct {
        const char* game;
        std::vector<Step> steps;
        // Each entry is "pad side" as the callback logs it, in order. In the swapped lone-pad row,
        // "1 blue" is logged at the first plug's taking and "1 red" at the swap, so a swap logs
        // too.
        std::vector<std::string> took;  // the sides taken, in order, as the log tells them
    } games[] = {
        {"one player: every pad is red's",
         {plug(1), plug(2), plug(3), inOnePlayerGame(1), inOnePlayerGame(2), inOnePlayerGame(3)},
         {}},
        {"a lone pad plays blue, the keyboard red", {plug(1), inTwoPlayerGame(1, blue)}, {"1 blue"}},
        {"of two pads the first plays red and the second blue, whichever presses first",
         {plug(1), plug(2), inTwoPlayerGame(2, blue), inTwoPlayerGame(1, red)},
         {"1 red", "2 blue"}},
        {"a third pad takes no side: it helps red",
         {plug(1), plug(2), inTwoPlayerGame(1, red), inTwoPlayerGame(2, blue), plug(3),
          inTwoPlayerGame(3, red), inTwoPlayerGame(2, blue)},
         {"1 red", "2 blue"}},
        {"a lone pad keeps blue: the next plays red, and the one after takes no side",
         {plug(1), inTwoPlayerGame(1, blue), plug(2), inTwoPlayerGame(2, red), plug(3),
          inTwoPlayerGame(3, red), inTwoPlayerGame(1, blue)},
         {"1 blue", "2 red"}},
        {"sides are taken in the first two-player game, not before",
         {plug(1), inOnePlayerGame(1), plug(2), inTwoPlayerGame(1, red), inTwoPlayerGame(2, blue)},
         {"1 red", "2 blue"}},
        {"a pad keeps its side through a one-player game and the other's unplugging",
         {plug(1), plug(2), inTwoPlayerGame(2, blue), inOnePlayerGame(2), inTwoPlayerGame(2, blue), unplug(1),
          inTwoPlayerGame(2, blue)},
         {"1 red", "2 blue"}},
        {"an unplugged pad frees blue for the next",
         {plug(1), plug(2), inTwoPlayerGame(1, red), unplug(2), plug(3), inTwoPlayerGame(3, blue),
          inTwoPlayerGame(1, red)},
         {"1 red", "2 blue", "3 blue"}},
        {"an unplugged pad frees red for the next, even beyond two",
         {plug(1), plug(2), plug(3), inTwoPlayerGame(1, red), unplug(1), inTwoPlayerGame(3, red),
          inTwoPlayerGame(2, blue)},
         {"1 red", "2 blue", "3 red"}},
        {"a pad never plugged in plays red", {inTwoPlayerGame(7, red)}, {}},
        {"swapped, a lone pad plays red",
         {plug(1), swapSides(), inTwoPlayerGame(1, red)},
         {"1 blue", "1 red"}},
        {"swapped, two pads trade sides and a third still helps red",
         {plug(1), plug(2), plug(3), inTwoPlayerGame(1, red), swapSides(), inTwoPlayerGame(1, blue),
          inTwoPlayerGame(2, red), inTwoPlayerGame(3, red)},
         {"1 red", "2 blue", "1 blue", "2 red"}},
    };
    // Each row replays on a fresh log and PadSides, so no side taken in one row leaks into the
    // next; SCOPED_TRACE names the failing row.
    for (const auto& [game, steps, took] : games) {
        SCOPED_TRACE(game);
        std::vector<std::string> log;
        // The callback logs each side a pad takes; for example, pad 2 taking blue appends "2
        // blue".
        PadSides sides(
            [&log](int pad, Side side) { log.push_back(std::to_string(pad) + ' ' + nameOf(side)); });
        for (const auto& [action, pad, side] : steps) {
            switch (action) {
            case Step::plug: sides.plugged(pad); break;
            case Step::unplug: sides.unplugged(pad); break;
            // A one-player game passes false and must answer red whatever the pad has taken.
            case Step::onePlayer: EXPECT_EQ(nameOf(sides.sideOf(pad, false)), "red") << pad; break;
            // Streaming `pad` tells which step's pad got the wrong side.
            case Step::twoPlayers: EXPECT_EQ(nameOf(sides.sideOf(pad, true)), nameOf(side)) << pad; break;
            case Step::swap: sides.swapSides(); break;
            }
        }
        // Compared after every step, so both order and count of takes are checked: the third-pad
        // row must log only two entries though pad 3 was asked.
        EXPECT_EQ(log, took);
    }
}

// The controls page tells the sides before any two-player game has taken them,
// and telling leaves them untaken: a pad plugged in later still has its say.
TEST(PadSides, TellsTheSidesAPersonOnBlueWouldGiveWithoutTakingThem) {
    std::vector<std::string> log;
    PadSides sides([&log](int pad, Side side) { log.push_back(std::to_string(pad) + ' ' + nameOf(side)); });
    sides.plugged(1);
    // With one pad plugged in, the answer is blue, as in the lone-pad row above.
    EXPECT_EQ(sides.sidesWithAFriend(), (std::vector<std::pair<int, Side>>{{1, blue}}));
    sides.plugged(2);
    EXPECT_EQ(sides.sidesWithAFriend(), (std::vector<std::pair<int, Side>>{{1, red}, {2, blue}}));
    // Nothing was logged, so neither call of sidesWithAFriend took a side.
    EXPECT_TRUE(log.empty());
    // Pad 2 was plugged before any side was taken, so pad 1 now takes red rather than the blue it
    // was first told.
    EXPECT_EQ(nameOf(sides.sideOf(1, true)), "red");
}

}  // namespace pad_sides
