// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "interface/controls.h"
#include "constants/court.h"

// The settings file: one line of five fields, read at start-up and written
// when the game ends.
using SettingsTexts = std::array<std::string, 5>;

inline constexpr char settingsFileName[] = "settings";
inline constexpr std::array<Control, 5> settingsBoxes{Control::talkingBox, Control::playerSpeedBox,
                                                      Control::computerSpeedBox, Control::ballSpeedBox,
                                                      Control::autoplayBox};
// What a new player's boxes hold, and what a missing or broken settings file is
// written as; the layout table starts the boxes with these.
namespace defaultSetting {
inline constexpr std::string_view talking = "Y";
inline constexpr std::string_view playerSpeed = "150";
inline constexpr std::string_view computerSpeed = "10";
inline constexpr std::string_view ballSpeed = "100";
inline constexpr std::string_view autoplay = "N";
}  // namespace defaultSetting
inline const SettingsTexts defaultSettings{
    std::string(defaultSetting::talking), std::string(defaultSetting::playerSpeed),
    std::string(defaultSetting::computerSpeed), std::string(defaultSetting::ballSpeed),
    std::string(defaultSetting::autoplay)};
// The speed fields, second to fourth, and the bounds the speed rule keeps them in.
inline constexpr std::size_t firstSpeedField = 1;
inline constexpr std::array<SpeedBounds, 3> settingsSpeedBounds{speeds::player, speeds::computer,
                                                                speeds::ball};

// The first five fields, or nothing when the bytes hold fewer.
std::optional<SettingsTexts> readSettingsFields(std::string_view bytes);

// The five texts joined by "," and ended by CR LF, each written so that
// readSettingsFields gives it back (see fieldText for the few it cannot).
// A line past the reader's bound has its longest texts shortened, keeping
// what each means, until it fits (see withinBound).
std::string settingsLine(const SettingsTexts& texts);
