// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two sides of the match: player 1 on red and the computer on blue,
// whom a second person may stand in for.
enum class Side { player, computer };

// The side facing `side`.
constexpr Side other(Side side) { return side == Side::player ? Side::computer : Side::player; }
