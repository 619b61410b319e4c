// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "game/match_state.h"
#include "game/score_text.h"

// The wave files the game plays. The cue maker, tools/cues/make-cue-pack,
// makes them; a core test (cue_names_test.cpp) holds its list to every().
namespace cue {
inline constexpr const char* intro = "jaialai.wav";  // the welcome and the fanfare
inline constexpr const char* letsPlay = "allright.wav";
inline constexpr const char* gameContinues = "continue.wav";
inline constexpr const char* gamePointCall = "possible.wav";
inline constexpr const char* winnerIs = "ptgame.wav";
inline constexpr const char* endMusic = "endmusic.wav";
// Each player's name: after a point it scored, and after a game-point call or
// "the winner is".
inline constexpr const char* player1Point = "point1.wav";
inline constexpr const char* computerPoint = "point2.wav";
inline constexpr const char* player2Point = "point2p.wav";
inline constexpr const char* player1 = "1.wav";
inline constexpr const char* computer = "2.wav";
inline constexpr const char* player2 = "2p.wav";

// Every cue above, and each score a call can say (scoreCueName): the cue pack.
inline std::vector<std::string> every() {
    std::vector<std::string> all{intro,        letsPlay, gamePointCall, gameContinues,
                                 winnerIs,     endMusic, player1Point,  computerPoint,
                                 player2Point, player1,  computer,      player2};
    for (int points = 1; points <= gamePoint; ++points) all.push_back(scoreCueName(points));
    return all;
}
}  // namespace cue
