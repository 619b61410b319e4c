// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What one soak match went through, for the run's summary.
struct MatchStats {
    double virtualSeconds = 0;
    int mostCatchesInATick = 0;
    int deepestTick = 0;
    int declinedPrompts = 0;
    int stormEvents = 0;
};

struct MatchResult {
    std::optional<std::string> failure;
    MatchStats stats;
};

// Plays one headless match from a random settings file to its end on the
// virtual clock, under a storm of keys, clicks, box edits and declined quit
// prompts, checking the game's invariants all the way. The seed decides
// everything, so a failing match replays exactly.
MatchResult playSoakMatch(std::uint32_t seed);
