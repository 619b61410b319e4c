// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "interface/controls.h"

// The bounds the speed rule keeps a speed in.
struct SpeedBounds {
    double low, high;
};

// One setting: the box that shows it, what a new player's box holds (and what
// a missing or broken settings file is written as), and a speed's bounds.
struct Setting {
    Control box;
    std::string_view defaultText;
    std::optional<SpeedBounds> speedBounds = std::nullopt;
};

// The settings in the order of the settings file's fields, which is the order
// the speed rules run in too. The window's boxes and labels, the speed rule,
// the settings file and the rules picture all read them here.
inline constexpr std::array<Setting, 5> settingsTable{{
    {Control::talkingBox, "Y"},
    {Control::playerSpeedBox, "150", SpeedBounds{150, 250}},
    {Control::computerSpeedBox, "10", SpeedBounds{10, 30}},
    {Control::ballSpeedBox, "100", SpeedBounds{50, 200}},
    {Control::autoplayBox, "N"},
}};

// The settings file's field a control shows; settingsTable.size() for a
// control that shows no setting.
constexpr std::size_t settingField(Control control) {
    std::size_t field = 0;
    while (field < settingsTable.size() && settingsTable[field].box != control) ++field;
    return field;
}

constexpr const Setting& settingShownBy(Control box) { return settingsTable[settingField(box)]; }

// The speeds' fields follow one another, the player's first.
inline constexpr std::size_t firstSpeedField = settingField(Control::playerSpeedBox);
static_assert(settingField(Control::computerSpeedBox) == firstSpeedField + 1 &&
              settingField(Control::ballSpeedBox) == firstSpeedField + 2);

// The speeds' bounds by name, for the tests that play near them.
namespace speeds {
inline constexpr SpeedBounds player = *settingShownBy(Control::playerSpeedBox).speedBounds;
inline constexpr SpeedBounds computer = *settingShownBy(Control::computerSpeedBox).speedBounds;
inline constexpr SpeedBounds ball = *settingShownBy(Control::ballSpeedBox).speedBounds;
}  // namespace speeds
