// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/court.h"
#include "game/game.h"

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
    for (const Side side : bothSides) {
        const bool serves = side == m.turn;
        m.side(side).x = serves ? court::serverLeft : court::receiverLeft;
        m.side(side).y = serves ? court::serverTop : court::receiverTop;
    }
}

// The whole part of r × range: 0 to range − 1.
int Game::randomStep(int range) { return static_cast<int>(p.rnd() * range); }
