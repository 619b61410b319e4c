// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>

#include "constants/court.h"
#include "game/game.h"
#include "game/side_controls.h"
#include "interface/side_keys.h"

// Keys change the match state only; a player's sprite moves at the next players' section,
// so keys pressed in timeout show when play resumes.
void Game::keyDown(Key key) {
    const bool blues = whoPlays(Side::blue) == Player::person && keysOf(Side::blue).owns(key);
    steer(blues ? Side::blue : Side::red, key);
    switch (key) {
    case Key::timeout: toggleTimeout(); break;
    case Key::quit: askToQuit(); break;
    case Key::handOverBlue:
        if (m.inTimeout) handOverBlue();
        break;
    case Key::records: toggleRecords(); break;
    // Keys are changed with play held still.
    case Key::controls:
        if (m.inTimeout) w.showControls();
        break;
    default: break;
    }
}

// Only the side's throw key leaves its throw up; any other of its keys brings it down.
void Game::steer(Side side, Key key) {
    const SideKeys& keys = keysOf(side);
    SideState& s = m.side(side);
    s.throwUp = key == keys.throwUp;
    if (key == keys.left) s.x = std::max(s.x - m.playerSpeed, court::areaLeft);
    if (key == keys.up) s.y = std::max(s.y - m.playerSpeed, court::areaTop);
    if (key == keys.right) s.x = std::min(s.x + m.playerSpeed, court::areaRight);
    if (key == keys.down) s.y = std::min(s.y + m.playerSpeed, court::areaBottom);
}

// Blue moves only once red has not caught.
bool Game::playersSection() { return playerSection(Side::red) || playerSection(Side::blue); }

// Autoplay draws its throw before every catch test; the computer draws its
// own only once it has caught. Inline, so that each of the tick's two calls
// is compiled for its own side.
inline bool Game::playerSection(Side side) {
    SideState& s = m.side(side);
    switch (whoPlays(side)) {
    case Player::autoplay:
        autoplayMoves(s);
        s.throwUp = randomStep(2) == 0;
        break;
    case Player::computer: computerMoves(s); break;
    case Player::person: break;
    }
    const SideControls controls = controlsOf(side);
    w.move(controls.sprite, s.x, s.y);
    if (m.turn == side && inCatchWindow(s.x, s.y)) {
        showCatchPose(controls.catchPose, s.x, s.y);
        timedPause(m.catchPauseFifths);
        throwBall();
        m.yDirection = throwsUp(side) ? -1 : 1;
        return true;
    }
    return false;
}

// Read after the catch pause, so that a throw key pressed during it counts.
bool Game::throwsUp(Side side) {
    return whoPlays(side) == Player::computer ? randomStep(2) == 0 : m.side(side).throwUp;
}

// Each test runs on the values the previous one left, with a fresh step.
void Game::autoplayMoves(SideState& side) {
    if (m.ballX < side.x) side.x = std::max(side.x - (randomStep(15) + 1), court::areaLeft);
    if (m.ballX > side.x) side.x = std::min(side.x + (randomStep(15) + 1), court::autoplayRight);
    if (m.ballY > side.y) side.y = std::min(side.y + (randomStep(15) + 1), court::areaBottom);
    if (m.ballY < side.y) side.y = std::max(side.y - (randomStep(15) + 1), court::areaTop);
}

void Game::computerMoves(SideState& side) {
    const double step = m.computerSpeed;
    if (m.ballX < side.x) side.x = std::max(side.x - step, court::areaLeft);
    if (m.ballX > side.x) side.x = std::min(side.x + step, court::areaRight);
    if (m.ballY > side.y) side.y = std::min(side.y + step, court::areaBottom);
    if (m.ballY < side.y) side.y = std::max(side.y - step, court::areaTop);
}

bool Game::inCatchWindow(double left, double top) const {
    return std::abs(m.ballX - left) < court::catchAcross && std::abs(m.ballY - top) < court::catchUpDown;
}

void Game::showCatchPose(Control pose, double left, double top) {
    w.setVisible(pose, true);
    w.move(pose, left, top);
}

// Back toward the front wall; the caller chooses up or down.
void Game::throwBall() {
    m.xDirection = 1;
    m.longestRally = std::max(m.longestRally, ++m.rallyThrows);
    m.ySpeed = randomStep(15) + 1;
    m.ballX += m.ballSpeed;
}
