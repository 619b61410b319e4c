// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>

#include "game/game.h"

// Any answer but exactly "Y" or "y", a cancel included, runs one tick at once.
void Game::askToQuit() {
    const std::string answer = p.prompt(p.translate("QuitPrompt", "Want to Quit Y/N"),
                                        p.translate("QuitPrompt", "Exit The Game"), "Y");
    if (answer == "Y" || answer == "y") saveAndQuit();
    tick();
}

void Game::saveAndQuit() {
    writeSettings();
    p.endProgram();
    std::abort();  // endProgram does not return; nothing of the game may run after it
}

// Closing the window from its title bar ends the game the way quitting does.
void Game::windowClosed() { saveAndQuit(); }
