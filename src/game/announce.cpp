// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "game/waits.h"

std::string Game::announcerText(const std::string& lines) {
    return p.translate("Window", "Announcer Says:") + "\r\n\r\n" + lines;
}

// Talking or not; keys and clicks still run meanwhile.
void Game::announce(const std::string& text) {
    w.setVisible(Control::announcerBox, true);
    w.setText(Control::announcerBox, text);
    timedPause(waits::announcement);
    w.setVisible(Control::announcerBox, false);
}

// Launched and forgotten; nothing at all while talking is off.
void Game::playCue(const std::string& wav) {
    if (m.talking) p.launchCue(wav);
}
