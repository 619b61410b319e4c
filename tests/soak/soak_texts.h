// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <random>
#include <string>

// What a restless player types: settings files to start from, texts for the
// settings boxes mid-match, and answers that decline the quit prompt.
using SoakRandom = std::mt19937;

// A settings file to start with (none when nullopt): in range, out of range,
// not a number or short of fields.
std::optional<std::string> randomSettingsFile(SoakRandom& random);
// A speed box text: a number in or out of range, a fraction, or no number.
std::string randomSpeedText(SoakRandom& random);
// A flag box text: "Y", "y" and texts that are not quite yes.
std::string randomFlagText(SoakRandom& random);
// Anything but exactly "Y" or "y"; nullopt cancels the prompt.
std::optional<std::string> randomDeclinedAnswer(SoakRandom& random);

// A whole number in [low, high].
int between(SoakRandom& random, int low, int high);
