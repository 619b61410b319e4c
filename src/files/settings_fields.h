// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/settings_table.h"

// The settings file: one line of five fields, one a setting of the settings
// table, read at start-up and written when the game ends.
using SettingsTexts = std::array<std::string, settingsTable.size()>;

inline constexpr char settingsFileName[] = "settings";
// What a new player's boxes hold, and what a missing or broken settings file
// is written as.
inline const SettingsTexts defaultSettings = [] {
    SettingsTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = settingsTable[i].defaultText;
    return texts;
}();

// The first five fields, or nothing when the bytes hold fewer.
std::optional<SettingsTexts> readSettingsFields(std::string_view bytes);

// The five texts joined by "," and ended by CR LF, each written so that
// readSettingsFields gives it back (see fieldText for the few it cannot).
// A line past the reader's bound has its longest texts shortened, keeping
// what each means, until it fits (see withinBound).
std::string settingsLine(const SettingsTexts& texts);
