// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/number_text.h"
#include "files/settings_table.h"
#include "game/game.h"

// The speeds are always taken in the settings table's order: player,
// computer, ball. Each box's bounds are the table's.
std::array<Game::SpeedBox, 3> Game::speedBoxes() {
    const auto box = [](Control speedBox, double& speed) {
        return SpeedBox{speedBox, *settingShownBy(speedBox).speedBounds, speed};
    };
    return {box(Control::playerSpeedBox, m.playerSpeed), box(Control::computerSpeedBox, m.computerSpeed),
            box(Control::ballSpeedBox, m.ballSpeed)};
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
    m.side(Side::red).player = saysYes(w.text(Control::autoplayBox)) ? Player::autoplay : Player::person;
}
