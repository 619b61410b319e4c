// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>

#include "game/game.h"

// A cancelled prompt answers the empty text, which is no "Y" either. Play
// holds still behind the open prompt, as it does when the prompt opens in a
// wait; the tick timer is left as it is.
void Game::askToQuit() {
    quitPromptOpen = true;
    const std::string answer = p.prompt(p.translate("QuitPrompt", "Want to Quit Y/N"),
                                        p.translate("QuitPrompt", "Exit The Game"), "Y");
    quitPromptOpen = false;
    if (saysYes(answer)) saveAndQuit();
    tick();
}

void Game::saveAndQuit() {
    writeSettings();
    p.endProgram();
    std::abort();  // endProgram does not return; nothing of the game may run after it
}

void Game::windowClosed() { saveAndQuit(); }
