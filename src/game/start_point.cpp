// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "constants/court.h"

// Sets up a point; the sprites and the ball show their new places when the
// next tick draws them. The side on turn serves.
void Game::startPoint() {
    m.rallyThrows = 0;
    m.xDirection = 1;
    m.yDirection = -1;
    m.ballY = court::serveY;
    m.ballX = court::serveX;
    applySpeedRules();
    m.ySpeed = randomStep(10) + 5;
    if (m.turn == Side::red) {
        m.playerX = court::serverLeft, m.playerY = court::serverTop;
        m.computerX = court::receiverLeft, m.computerY = court::receiverTop;
    } else {
        m.playerX = court::receiverLeft, m.playerY = court::receiverTop;
        m.computerX = court::serverLeft, m.computerY = court::serverTop;
    }
}

// The whole part of r × range: 0 to range − 1.
int Game::randomStep(int range) { return static_cast<int>(p.rnd() * range); }
