// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_rig.h"

// A given settings text is put into the fake platform's files under the settings name before
// startUp runs, so startUp finds it; nullopt leaves whatever files are already there.
void GameRig::load(const std::optional<std::string>& settings) {
    if (settings) platform.files[settingsFileName] = *settings;
    game.startUp();
}

void GameRig::loadQuietAndResume() {
    load("N,150,10,100,N\r\n");
    game.toggleTimeout();
}

// Each step advances the virtual clock first and then delivers the events due by then. The game
// ticks only while the window's timer is on, so in a timeout events still arrive but nothing
// moves.
void GameRig::runTicks(int count) {
    for (int i = 0; i < count; ++i) {
        platform.now += tickSeconds;
        platform.deliverDueEvents();
        if (window.timerEnabled()) game.timerExpired();
    }
}

void GameRig::putBallInTheWood() {
    m.ballX = 8000, m.ballY = 11300, m.xDirection = 1, m.ballSpeed = 0, m.ySpeed = 0;
}

// `done` is checked before every tick and once more after the last. It returns true at once with
// no ticks if it already holds; with limit 3 it runs up to 3 ticks and makes 4 checks.
bool GameRig::runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        runTicks(1);
    }
    return done();
}
