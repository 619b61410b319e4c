// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "game/waits.h"

// The test build of the game (fronton_test_clock) shortens every wait by this
// factor, so that end-to-end tests can play whole matches; the game a player
// runs is built without it and waits in full.
#ifndef FRONTON_WAIT_FACTOR
#define FRONTON_WAIT_FACTOR 1
#endif

// The game's one wait. pauseEnd and pauseNow are match state, so a pause that
// starts inside another replaces the end time, and the outer one then ends
// as soon as the inner one returns.
void Game::timedPause() {
    m.pauseEnd = p.clock() + m.pauseFifths * 0.2 * FRONTON_WAIT_FACTOR;
    while (m.pauseNow < m.pauseEnd) {
        p.pumpEvents(m.pauseEnd);
        m.pauseNow = p.clock();
    }
    w.setVisible(Control::playerCatchPose, false);
    w.setVisible(Control::computerCatchPose, false);
    m.pauseFifths = waits::catchPause;
}

void Game::pause(double fifths) {
    m.pauseFifths = fifths;
    timedPause();
}
