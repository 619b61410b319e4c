// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's waits, in fifths of a second, the unit every pause is counted in.
namespace waits {
inline constexpr double catchPause = 1;     // a catch pose shows before the throw
inline constexpr double cueGap = 3;         // a call sounds before what follows it
inline constexpr double gameContinues = 6;  // "Game continues" before the new score
inline constexpr double gamePointCue = 10;  // a game-point cue before the side's call
inline constexpr double scoreboard = 12;    // the new scores before any game-point call
inline constexpr double announcement = 40;  // the announcer box: eight seconds
inline constexpr double intro = 100;        // the intro's cues before play: twenty seconds

// The share of every wait the game keeps: all of it in the game a player runs
// (full_waits.cpp), less in the test build of the game (short_waits.cpp).
extern const double share;
}  // namespace waits
