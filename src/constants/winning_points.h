// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A match ends when one side reaches this many points.
inline constexpr int winningPoints = 21;
