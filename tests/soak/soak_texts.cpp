// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soak_texts.h"

#include <array>
#include <vector>

namespace {

template <class Text, std::size_t n>
const Text& pick(SoakRandom& random, const std::array<Text, n>& texts) {
    return texts[static_cast<std::size_t>(between(random, 0, static_cast<int>(n) - 1))];
}

const std::array<std::string, 7> flagTexts{"Y", "y", "N", "n", "yes", "", "Y "};
const std::array<std::string, 10> noNumbers{"fast", "", " ", "1,5", "12abc", ".", "-", "1e3", "1.2.3", "+"};

}  // namespace

int between(SoakRandom& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::string randomSpeedText(SoakRandom& random) {
    switch (between(random, 0, 5)) {
    case 0: return pick(random, noNumbers);
    case 1: return std::to_string(between(random, -300, 0));
    case 2: return std::to_string(between(random, 251, 100000));
    case 3: return std::to_string(between(random, 10, 250)) + ".5";
    case 4: return " " + std::to_string(between(random, 1, 300)) + " ";
    default: return std::to_string(between(random, 10, 250));
    }
}

std::string randomFlagText(SoakRandom& random) { return pick(random, flagTexts); }

std::optional<std::string> randomDeclinedAnswer(SoakRandom& random) {
    static const std::array<std::optional<std::string>, 8> answers{"n", "N",  "no", "yes",
                                                                   "",  " Y", "Y ", std::nullopt};
    return pick(random, answers);
}

std::optional<std::string> randomSettingsFile(SoakRandom& random) {
    switch (between(random, 0, 9)) {
    case 0: return std::nullopt;
    case 1: return "Y,150,10,100\r\n";  // four fields
    case 2: return "Y,150,fast,100,N\r\n";
    default: {
        // Numbers only, so start-up takes these texts; out-of-range ones are
        // clamped by the first timeout toggle.
        const std::vector<std::string> fields{randomFlagText(random), std::to_string(between(random, 0, 400)),
                                              std::to_string(between(random, 0, 50)),
                                              std::to_string(between(random, 0, 300)),
                                              randomFlagText(random)};
        std::string line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i) line += ',' + fields[i];
        return line + "\r\n";
    }
    }
}
