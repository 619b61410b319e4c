// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A score as the scoreboard shows it and the announcer's cue names it: 0 →
// "00", 7 → "07", 12 → "12".
inline std::string scoreText(int points) {
    std::string text = std::to_string(points);
    return text.size() == 1 ? "0" + text : text;
}

// The cue that says a side's new score: 7 → "07a.wav".
inline std::string scoreCueName(int points) { return scoreText(points) + "a.wav"; }
