// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

void Game::startUp() {
    w.setKeyPreview(true);
    p.randomize();
    startPoint();  // the speed boxes still hold their initial texts here
    w.setTimerEnabled(false);
    w.setVisible(Control::rulesPicture, false);

    // From the opening of the settings file to the end of start-up, any
    // failure is answered once by the settings recovery.
    startupTrapArmed = true;
    try {
        readSettings();
        finishStartup();
    } catch (const StartupFailure&) {
        startupTrapArmed = false;
        recoverSettings();
        finishStartup();
    }
    startupTrapArmed = false;
}

// Start-up from showing the window to the first timeout toggle, which leaves
// the game in timeout.
void Game::finishStartup() {
    w.show();
    w.setVisible(Control::playerCatchPose, false);
    w.setVisible(Control::computerCatchPose, false);
    readFlags();
    w.setTimerEnabled(true);
    toggleTimeout();
}
