// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// The tick timer's period. Every speed of the game is a distance per tick, so
// the window's timer and the tests' virtual clock both step by it.
inline constexpr std::chrono::milliseconds tickPeriod{10};
