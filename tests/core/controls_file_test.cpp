// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "files/controls_file.h"

namespace {

// Gives the default places with one side's one move changed, to build the expected value of a row.
KeyPlaces with(Side side, Move move, KeyPlace place) {
    KeyPlaces places = defaultKeyPlaces;
    places.set(side, move, place);
    return places;
}

// One line per side and move: the side, the move, then the two numbers of its KeyPlace. Red comes
// first, and each line ends in a line feed.
const std::string defaultText =
    "red left 0 16777234\nred up 0 16777235\nred right 0 16777236\nred down 0 16777237\n"
    "red throw-up 0 32\nblue left 38 65\nblue up 25 87\nblue right 40 68\nblue down 39 83\n"
    "blue throw-up 50 16777248\n";

// Writing the defaults must give defaultText exactly, and reading that text must give the
// defaults, so each direction checks the other.
TEST(ControlsFile, TheDefaultsAreWrittenALineAMoveAndReadBack) {
    EXPECT_EQ(controlsText(defaultKeyPlaces), defaultText);
    EXPECT_EQ(readControls(defaultText), defaultKeyPlaces);
}

// One row: a label shown on failure, the file's text, and the places reading it must give.
struct ControlsCase {
    const char* what;
    std::string bytes;
    KeyPlaces places;
};

// Z at W's place on a French keyboard is 52 there; 9 is Escape's place.
TEST(ControlsFile, ReadsEveryLineItKnowsAndLeavesTheRest) {
    const KeyPlaces zLeft = with(Side::blue, Move::left, KeyPlace{52, 90});
    // Malformed lines are skipped while the file's other lines still apply. This covers too few or
    // too many words, a non-number, a negative code, a code past 32 bits, a trailing carriage
    // return, and a case-different side. A later line for the same move replaces an earlier one.
    // Rows that would put two moves on one key, by either number, end in the defaults. So do rows
    // naming a key that is refused.
    const ControlsCase cases[] = {
        {"no file", "", defaultKeyPlaces},
        {"one key moved", "blue left 52 90\n", zLeft},
        {"no line feed at the end", "blue left 52 90", zLeft},
        {"broken lines around it", "blue left\nblue left 52 90\nblue left x 90\nred up -1 3\n", zLeft},
        {"unknown side or move", "green left 52 90\nblue jump 52 90\nBlue left 52 90\n", defaultKeyPlaces},
        {"a word too many", "blue left 52 90 1\n", defaultKeyPlaces},
        {"a code past its range", "blue left 4294967296 90\n", defaultKeyPlaces},
        {"a carriage return", "blue left 52 90\r\n", defaultKeyPlaces},
        {"the last line of a move counts", "blue left 53 88\nblue left 52 90\n", zLeft},
        {"two moves on one key", "blue left 25 87\n", defaultKeyPlaces},
        {"one key by symbol and place", "blue left 113 16777234\n", defaultKeyPlaces},
        {"a key kept by name", "red down 9 16777216\n", defaultKeyPlaces},
        {"an F key by symbol", "red down 0 16777265\n", defaultKeyPlaces},
        {"no key at all", "red down 0 0\n", defaultKeyPlaces},
        {"two keys swapped", "blue left 40 68\nblue right 38 65\n",
         [] {
             KeyPlaces p = with(Side::blue, Move::left, KeyPlace{40, 68});
             p.set(Side::blue, Move::right, KeyPlace{38, 65});
             return p;
         }()},
    };
    // The structured binding takes the row's three fields in declaration order.
    for (const auto& [what, bytes, places] : cases) EXPECT_EQ(readControls(bytes), places) << what;
}

}  // namespace
