// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays many whole matches under key storms and reports any that breaks the
// game's invariants, with the seed that replays it:
//   fronton_soak [matches = 200] [first seed = 1]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "soak_match.h"

// The first argument is how many matches to play and the second is the seed of the first one;
// std::stoi and std::stoul throw on an argument that is not a number, so a bad argument ends the
// run before any match.
int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::stoi(argv[1]) : 200;
    const std::uint32_t firstSeed = argc > 2 ? static_cast<std::uint32_t>(std::stoul(argv[2])) : 1;
    const auto began = std::chrono::steady_clock::now();

    int failed = 0;
    MatchStats most;
    double virtualSeconds = 0;
    long declinedPrompts = 0, stormEvents = 0;
    for (int i = 0; i < matches; ++i) {
        // Seeds run one after another from the first. The unsigned addition wraps past the largest
        // uint32 value back to 0.
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(i);
        const auto result = playSoakMatch(seed);
        if (result.failure) {
            ++failed;
            // A match depends only on its seed, so the printed command plays that one match alone
            // and fails the same way.
            std::printf("match with seed %u failed: %s (replay: fronton_soak 1 %u)\n", seed,
                        result.failure->c_str(), seed);
        }
        const auto& stats = result.stats;
        virtualSeconds += stats.virtualSeconds;
        // Each field of most keeps the largest value seen in any match, and these may come from
        // different matches. Its declinedPrompts and stormEvents stay zero because those are
        // summed in the two longs.
        most.virtualSeconds = std::max(most.virtualSeconds, stats.virtualSeconds);
        most.mostCatchesInATick = std::max(most.mostCatchesInATick, stats.mostCatchesInATick);
        most.deepestTick = std::max(most.deepestTick, stats.deepestTick);
        declinedPrompts += stats.declinedPrompts;
        stormEvents += stats.stormEvents;
    }

    // This is wall-clock time, as opposed to the virtual seconds kept by the fake clock.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf(
        "%d matches from seed %u in %.1f s: %.1f virtual hours (longest match %.0f s), %ld storm events, "
        "%ld declined quit prompts, most catches in one tick %d, deepest tick nesting %d\n",
        matches, firstSeed, took.count(), virtualSeconds / 3600, most.virtualSeconds, stormEvents,
        declinedPrompts, most.mostCatchesInATick, most.deepestTick);
    std::printf("soak: %d passed, %d failed\n", matches - failed, failed);
    // Any failed match makes the exit status 1.
    return failed == 0 ? 0 : 1;
}
