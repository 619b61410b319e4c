// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cue_names.h"

namespace {

// What `make-cue-pack --names` says, one name a line; empty when it cannot run.
std::vector<std::string> cueMakerNames() {
    const std::string command = std::string("'") + FRONTON_CUE_MAKER + "' --names";
    const std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    if (!out) return {};
    std::vector<std::string> names;
    std::string line;
    std::array<char, 256> chunk{};
    while (fgets(chunk.data(), chunk.size(), out.get())) {
        line += chunk.data();
        if (!line.ends_with('\n')) continue;
        line.pop_back();
        names.push_back(line);
        line.clear();
    }
    return names;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::ranges::sort(names);
    return names;
}

// The launcher checks a pack by the maker's list and the game plays its own:
// a cue on one list only is a call the game plays in silence, or one made for
// nothing.
TEST(CueNames, AreTheCuesTheCueMakerMakes) {
    const auto made = sorted(cueMakerNames());
    ASSERT_FALSE(made.empty()) << "cannot run " << FRONTON_CUE_MAKER;
    EXPECT_EQ(sorted(cue::every()), made);
}

}  // namespace
