// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/side_keys.h"
#include "constants/court.h"

// Keys change the match state only; a player's sprite moves at the next players' section,
// so keys pressed in timeout show when play resumes.
void Game::keyDown(Key key) {
    if (m.bluePerson && blueKeys.owns(key))
        steer(blueKeys, key, m.computerX, m.computerY, m.blueThrowUp);
    else
        steer(redKeys, key, m.playerX, m.playerY, m.throwUp);
    switch (key) {
    case Key::escape: toggleTimeout(); break;
    case Key::end: askToQuit(); break;
    case Key::handOverBlue:
        if (m.inTimeout) handOverBlue();
        break;
    case Key::f3: toggleRecords(); break;
    default: break;
    }
}

// Only the side's throw key leaves its throw up; any other of its keys brings it down.
void Game::steer(const SideKeys& keys, Key key, double& left, double& top, bool& throwUp) {
    throwUp = key == keys.throwUp;
    if (key == keys.left) left = std::max(left - m.playerSpeed, court::areaLeft);
    if (key == keys.up) top = std::max(top - m.playerSpeed, court::areaTop);
    if (key == keys.right) left = std::min(left + m.playerSpeed, court::areaRight);
    if (key == keys.down) top = std::min(top + m.playerSpeed, court::areaBottom);
}

bool Game::playersSection() {
    if (m.autoplay) {
        autoplayMoves();
        m.throwUp = randomStep(2) == 0;
    }
    w.move(Control::playerSprite, m.playerX, m.playerY);
    if (m.turn == Side::red && inCatchWindow(m.playerX, m.playerY)) {
        showCatchPose(Control::playerCatchPose, m.playerX, m.playerY);
        timedPause(m.catchPauseFifths);
        throwBall();
        m.yDirection = m.throwUp ? -1 : 1;  // read after the pause: Space during it counts
        return true;
    }

    if (!m.bluePerson) computerMoves();
    w.move(Control::computerSprite, m.computerX, m.computerY);
    if (m.turn == Side::blue && inCatchWindow(m.computerX, m.computerY)) {
        showCatchPose(Control::computerCatchPose, m.computerX, m.computerY);
        timedPause(m.catchPauseFifths);
        throwBall();
        m.yDirection = blueThrowsUp() ? -1 : 1;
        return true;
    }
    return false;
}

// A person's choice is read after the pause, as red's is; the computer draws.
bool Game::blueThrowsUp() { return m.bluePerson ? m.blueThrowUp : randomStep(2) == 0; }

// Each test runs on the values the previous one left, with a fresh step.
void Game::autoplayMoves() {
    if (m.ballX < m.playerX) m.playerX = std::max(m.playerX - (randomStep(15) + 1), court::areaLeft);
    if (m.ballX > m.playerX) m.playerX = std::min(m.playerX + (randomStep(15) + 1), court::autoplayRight);
    if (m.ballY > m.playerY) m.playerY = std::min(m.playerY + (randomStep(15) + 1), court::areaBottom);
    if (m.ballY < m.playerY) m.playerY = std::max(m.playerY - (randomStep(15) + 1), court::areaTop);
}

void Game::computerMoves() {
    const double step = m.computerSpeed;
    if (m.ballX < m.computerX) m.computerX = std::max(m.computerX - step, court::areaLeft);
    if (m.ballX > m.computerX) m.computerX = std::min(m.computerX + step, court::areaRight);
    if (m.ballY > m.computerY) m.computerY = std::min(m.computerY + step, court::areaBottom);
    if (m.ballY < m.computerY) m.computerY = std::max(m.computerY - step, court::areaTop);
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
