// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/depth_count.h"
#include "game/game.h"
#include "game/side_controls.h"
#include "game/waits.h"

// pauseEnd and pauseNow are match state, so a wait that starts inside another
// replaces the end time, and the outer one then ends as soon as the inner one
// returns.
void Game::timedPause(double fifths) {
    const DepthCount waiting(waitDepth);
    m.catchPauseFifths = fifths;
    m.pauseEnd = p.clock() + fifths * 0.2 * waits::share;
    while (m.pauseNow < m.pauseEnd) {
        p.pumpEvents(m.pauseEnd);
        m.pauseNow = p.clock();
    }
    hideCatchPoses();
    m.catchPauseFifths = waits::catchPause;
    timeoutAfterWait();
}

// Side by side rather than in a loop: it runs at every catch.
void Game::hideCatchPoses() {
    w.setVisible(controlsOf(Side::red).catchPose, false);
    w.setVisible(controlsOf(Side::blue).catchPose, false);
}
