// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "files/match_record.h"

// What the records say of the players. A match the game played for red
// (autoplay) counts for nobody.
struct RecordStatistics {
    // One person against the computer, at one computer speed.
    struct AgainstComputer {
        double computerSpeed = 0;
        int matches = 0, wins = 0, losses = 0;
        int bestWinMargin = 0;  // 0 before the first win
        int currentRun = 0, longestRun = 0;
        bool operator==(const AgainstComputer&) const = default;
    };
    std::vector<AgainstComputer> againstComputer;  // slowest computer first
    int longestRally = 0;                          // in throws, over every counted match
    int redWins = 0, blueWins = 0;                 // two people
    bool twoPersonMatches = false;
    int afarWins = 0, afarLosses = 0;  // against friends on other computers

    bool anyMatch() const {
        return !againstComputer.empty() || twoPersonMatches || afarWins + afarLosses > 0;
    }
    bool operator==(const RecordStatistics&) const = default;
};

// From the records, oldest first.
RecordStatistics statisticsOf(const std::vector<MatchRecord>& records);
