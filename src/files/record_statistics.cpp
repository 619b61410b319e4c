// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/record_statistics.h"

#include <algorithm>

namespace {

using AgainstComputer = RecordStatistics::AgainstComputer;

// Keeps the list sorted by speed: lower_bound finds the first entry not slower, an equal speed
// reuses it, and any other is inserted there, so 15 goes between 10 and 20.
AgainstComputer& atSpeed(std::vector<AgainstComputer>& all, double speed) {
    const auto found =
        std::lower_bound(all.begin(), all.end(), speed,
                         [](const AgainstComputer& s, double v) { return s.computerSpeed < v; });
    if (found != all.end() && found->computerSpeed == speed) return *found;
    return *all.insert(found, AgainstComputer{.computerSpeed = speed});
}

void count(AgainstComputer& s, const MatchRecord& record) {
    ++s.matches;
    // redWon counts a tie as red's, so only a match that blue won on points ends the current run.
    if (!record.redWon()) {
        ++s.losses;
        s.currentRun = 0;
        return;
    }
    ++s.wins;
    s.bestWinMargin = std::max(s.bestWinMargin, record.redPoints - record.bluePoints);
    s.longestRun = std::max(s.longestRun, ++s.currentRun);
}

}  // namespace

RecordStatistics statisticsOf(const std::vector<MatchRecord>& records) {
    RecordStatistics stats;
    for (const auto& record : records) {
        // Autoplay matches count nowhere, not even toward the longest rally.
        if (record.autoplay) continue;
        stats.longestRally = std::max(stats.longestRally, record.longestRally);
        // Tested before bluePerson, which every remote record read back carries too.
        if (record.afar) {
            ++(record.redWon() ? stats.afarWins : stats.afarLosses);
            continue;
        }
        if (!record.bluePerson) {
            count(atSpeed(stats.againstComputer, record.computerSpeed), record);
            continue;
        }
        stats.twoPersonMatches = true;
        ++(record.redWon() ? stats.redWins : stats.blueWins);
    }
    return stats;
}
