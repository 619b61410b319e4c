// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"

// The tests' one way in to the game's own state, which the window and the
// platform cannot reach: a test sets up a rally or checks what a tick did.
class GameAccess {
public:
    static MatchState& state(Game& game) { return game.m; }
    static int tickDepth(const Game& game) { return game.tickDepth; }
};
