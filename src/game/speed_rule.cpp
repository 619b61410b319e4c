// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "files/number_text.h"

// The speeds are always taken in this order: player, computer, ball.
std::array<Game::SpeedBox, 3> Game::speedBoxes() {
    return {{{Control::playerSpeedBox, speeds::player, m.playerSpeed},
             {Control::computerSpeedBox, speeds::computer, m.computerSpeed},
             {Control::ballSpeedBox, speeds::ball, m.ballSpeed}}};
}

// A box that holds no number keeps the speed in force and shows it, so that
// it never shows a text the game is not using.
void Game::applySpeedRules() {
    for (const auto& box : speedBoxes())
        if (!speedRule(box)) w.setText(box.box, plainNumber(box.speed));
}

bool Game::applyFileSpeeds() {
    for (const auto& box : speedBoxes())
        if (!speedRule(box)) return false;
    return true;
}

bool Game::speedRule(const SpeedBox& box) {
    const auto typed = parseNumber(w.text(box.box));
    if (!typed) return false;
    box.speed = *typed;
    if (box.speed < box.bounds.low) {
        box.speed = box.bounds.low;
        w.setText(box.box, plainNumber(box.bounds.low));
    } else if (box.speed > box.bounds.high) {
        box.speed = box.bounds.high;
        w.setText(box.box, plainNumber(box.bounds.high));
    }
    return true;
}

// No trimming, so "Y " and "yes" are no.
bool Game::saysYes(const std::string& text) { return text == "Y" || text == "y"; }

void Game::readFlags() {
    m.talking = saysYes(w.text(Control::talkingBox));
    m.autoplay = saysYes(w.text(Control::autoplayBox));
}
