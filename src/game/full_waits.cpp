// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/waits.h"

// The game a player runs waits in full.
const double waits::share = 1;
