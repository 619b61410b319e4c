// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

// A settings file that cannot be read, or whose speeds are not numbers, is
// replaced once by the default settings.
void Game::startUp() {
    w.setKeyPreview(true);
    p.randomize();
    startPoint();  // the speed boxes still hold their initial texts here
    w.setTimerEnabled(false);
    w.setVisible(Control::rulesPicture, false);
    if (readSettings()) {
        showForPlay();
        if (applyFileSpeeds()) {
            readFlags();
            enterOrLeaveTimeout();
            return;
        }
    }
    recoverSettings();
    showForPlay();
    toggleTimeout();
}

void Game::showForPlay() {
    w.show();
    hideCatchPoses();
    readFlags();
    w.setTimerEnabled(true);
}
