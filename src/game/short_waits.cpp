// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/waits.h"

// The test build of the game: whole matches in end-to-end tests, every wait a
// quarter as long. An announcement still shows for 2 s, long enough for a
// loaded machine's screen grabs to see it.
const double waits::share = 0.25;
