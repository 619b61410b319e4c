// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two sides of the match: red, player 1's, and blue, the computer's
// unless a second person plays it.
enum class Side { red, blue };

// The side facing `side`.
constexpr Side other(Side side) { return side == Side::red ? Side::blue : Side::red; }
