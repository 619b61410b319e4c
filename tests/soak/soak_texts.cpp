// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soak_texts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "files/settings_fields.h"

namespace {

template <class Text, std::size_t n>
const Text& pick(SoakRandom& random, const std::array<Text, n>& texts) {
    return texts[static_cast<std::size_t>(between(random, 0, static_cast<int>(n) - 1))];
}

const std::array<std::string, 7> flagTexts{"Y", "y", "N", "n", "yes", "", "Y "};
const std::array<std::string, 10> noNumbers{"fast", "", " ", "1,5", "12abc", ".", "-", "1e3", "1.2.3", "+"};

// The lowest and the highest bound of any speed: a speed box's text is drawn
// for all three boxes alike.
constexpr int slowest =
    static_cast<int>(std::min({speeds::player.low, speeds::computer.low, speeds::ball.low}));
constexpr int fastest =
    static_cast<int>(std::max({speeds::player.high, speeds::computer.high, speeds::ball.high}));

// Fields joined by "," and ended by CR LF, each as it is.
std::string line(const std::vector<std::string>& fields) {
    std::string joined = fields.front();
    for (std::size_t i = 1; i < fields.size(); ++i) joined += ',' + fields[i];
    return joined + "\r\n";
}

}  // namespace

int between(SoakRandom& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::string randomSpeedText(SoakRandom& random) {
    switch (between(random, 0, 5)) {
    case 0: return pick(random, noNumbers);
    case 1: return std::to_string(between(random, -300, 0));
    case 2: return std::to_string(between(random, fastest + 1, 100000));
    case 3: return std::to_string(between(random, slowest, fastest)) + ".5";
    case 4: return " " + std::to_string(between(random, 1, fastest + 50)) + " ";
    default: return std::to_string(between(random, slowest, fastest));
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
    case 1: return line({defaultSettings.begin(), defaultSettings.end() - 1});  // four fields
    case 2: {
        std::vector<std::string> fields(defaultSettings.begin(), defaultSettings.end());
        fields[settingField(Control::computerSpeedBox)] = "fast";
        return line(fields);
    }
    default: {
        // Numbers only, so start-up takes these texts; out-of-range ones, up
        // to twice a speed's highest, are clamped by the first timeout toggle.
        std::vector<std::string> fields;
        for (const auto& setting : settingsTable)
            fields.push_back(
                setting.speedBounds
                    ? std::to_string(between(random, 0, 2 * static_cast<int>(setting.speedBounds->high)))
                    : randomFlagText(random));
        return line(fields);
    }
    }
}
