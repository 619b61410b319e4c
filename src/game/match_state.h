// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "constants/winning_points.h"
#include "interface/side.h"

// A side with this many points wins the match with its next one.
inline constexpr int gamePoint = winningPoints - 1;

// Red first, wherever both sides are shown, called or placed in turn.
inline constexpr std::array bothSides{Side::red, Side::blue};

// Who moves a side's player: a person at the keys, or the game, as autoplay on
// red or as the computer on blue.
enum class Player { person, autoplay, computer };

// One side of the match.
struct SideState {
    Player player = Player::person;
    double x = 0, y = 0;   // Left and Top of the side's sprite
    bool throwUp = false;  // its next throw goes up: its person's choice, or autoplay's draw
    int points = 0;

    bool operator==(const SideState&) const = default;
};

// Everything the game knows about the match. Positions and steps are logical
// units; every value starts at 0, false or the empty text.
struct MatchState {
    double ballX = 0, ballY = 0;         // Left and Top of the ball
    int xDirection = 0, yDirection = 0;  // +1 toward the front wall / down, -1 back / up
    double ballSpeed = 0;                // x units per tick
    double ySpeed = 0;                   // y units per tick, a whole number
    double computerSpeed = 0;            // units per tick along each axis
    double playerSpeed = 0;              // units per arrow-key press
    Side turn = Side::red;               // side on turn
    // By Side: red's, then blue's. Red is a person's, or autoplay's as its box
    // says; blue is the computer's, or a second person's from F2 in timeout to
    // F2 in timeout again, never saved, so that every start is one player.
    std::array<SideState, 2> sides{SideState{}, SideState{.player = Player::computer}};
    bool talking = false;      // talking and music on
    bool resumedOnce = false;  // play has been resumed: the intro has had its one turn
    bool inTimeout = false;    // paused; the timeout label's caption shows it
    bool lookedAway = false;   // the focus went elsewhere during a wait: timeout as it ends
    // How long a catch waits, in fifths of a second (waits.h): nothing until
    // the game's first wait has ended, a fifth after, and inside a wait as
    // long as that wait.
    double catchPauseFifths = 0;
    double pauseNow = 0, pauseEnd = 0;  // shared by nested waits
    // A point's texts, set before a wait and read after it: a tick that a
    // declined quit prompt runs in the wait may change them meanwhile.
    std::string hitText;    // how the rally ended, "Hit Wood - "…
    std::string boardText;  // the game-point call under the point's result
    std::string scoreCue;   // the scorer's new number, "07a.wav"
    // For the match's record.
    std::optional<double> playStartedAt;  // on the platform's clock, at the first resume
    int rallyThrows = 0, longestRally = 0;
    bool recorded = false;  // a point scored in the winner's announcement wins no second record

    bool operator==(const MatchState&) const = default;

    SideState& side(Side s) { return sides[static_cast<std::size_t>(s)]; }
    const SideState& side(Side s) const { return sides[static_cast<std::size_t>(s)]; }
    // The side that has reached winningPoints; red when both have, which
    // only a point scored inside the winner's announcement brings about.
    std::optional<Side> matchWinner() const {
        for (const Side s : bothSides)
            if (side(s).points >= winningPoints) return s;
        return std::nullopt;
    }
};
