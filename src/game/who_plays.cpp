// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "game/side_controls.h"

bool Game::bluePlayedByPerson() const { return whoPlays(Side::blue) == Player::person; }

// Blue's sprite stays where it stands: the person takes it over from there.
void Game::handOverBlue() {
    auto& blue = m.side(Side::blue);
    blue.player = blue.player == Player::person ? Player::computer : Player::person;
    blue.throwUp = false;
    w.setText(controlsOf(Side::blue).scoreLabel, sideNames(Side::blue).scoreLabel);
    w.blueChangedHands();
}
