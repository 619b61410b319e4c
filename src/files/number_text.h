// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number a settings box's text denotes: an optional sign, digits and an
// optional fraction, blanks around it allowed. Anything else is no number.
std::optional<double> parseNumber(std::string_view text);

// A number as a box shows it: "150", "175.5".
std::string plainNumber(double value);
