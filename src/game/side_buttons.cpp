// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/donation_address.h"
#include "game/game.h"

// Whether a browser opened is not the game's concern.
void Game::donateClicked() { p.openAddress(donation::address()); }

// Play goes on and the focus stays where it is. The rules show in the
// records' place, so they hide them.
void Game::instructionsClicked() {
    const bool show = !w.isVisible(Control::rulesPicture);
    if (show) w.setVisible(Control::recordsPicture, false);
    w.setVisible(Control::rulesPicture, show);
}
