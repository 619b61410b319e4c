// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include "game/game.h"

// A wait runs inside a tick or a toggle that goes on after it: the timeout
// waits for its end, so that the ball moves no further once it is over.
void Game::focusLost() {
    if (!someonePlays() || m.inTimeout) return;
    if (waitDepth > 0)
        m.lookedAway = true;
    else
        pauseForLookAway();
}

bool Game::someonePlays() const {
    return whoPlays(Side::red) == Player::person || whoPlays(Side::blue) == Player::person;
}

void Game::timeoutAfterWait() {
    if (std::exchange(m.lookedAway, false)) pauseForLookAway();
}

// What the player did during the wait decides: a timeout of their own, or
// autoplay switched on at a resume, leaves nothing to do.
void Game::pauseForLookAway() {
    if (!someonePlays() || m.inTimeout) return;
    applySpeedRules();
    readFlags();
    enterOrLeaveTimeout(Front::leave);
}
