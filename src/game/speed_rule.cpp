// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "rules/number_text.h"

// The speeds are always taken in this order: player, computer, ball.
void Game::applySpeedRules() {
    speedRule(Control::playerSpeedBox, speeds::player, m.playerSpeed);
    speedRule(Control::computerSpeedBox, speeds::computer, m.computerSpeed);
    speedRule(Control::ballSpeedBox, speeds::ball, m.ballSpeed);
}

void Game::speedRule(Control box, SpeedBounds bounds, double& variable) {
    const auto typed = parseNumber(w.text(box));
    if (!typed) {
        if (startupTrapArmed) throw StartupFailure{};
        // Keep the speed in force and show it, so that the box never shows a
        // text the game is not using.
        w.setText(box, plainNumber(variable));
        return;
    }
    variable = *typed;
    if (variable < bounds.low) {
        variable = bounds.low;
        w.setText(box, plainNumber(bounds.low));
    } else if (variable > bounds.high) {
        variable = bounds.high;
        w.setText(box, plainNumber(bounds.high));
    }
}

// Exactly "Y" or "y": no trimming, so "Y " and "yes" are off.
bool Game::flagRule(const std::string& text) { return text == "Y" || text == "y"; }

void Game::readFlags() {
    m.talking = flagRule(w.text(Control::talkingBox));
    m.autoplay = flagRule(w.text(Control::autoplayBox));
}
