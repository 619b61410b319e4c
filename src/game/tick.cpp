// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/court.h"
#include "game/depth_count.h"
#include "game/game.h"
#include "game/score_text.h"

// Timer expiries that fall inside a running tick, waits included, or behind
// the quit prompt start no tick.
void Game::timerExpired() {
    if (tickDepth == 0 && !quitPromptOpen) tick();
}

void Game::tick() {
    const DepthCount ticking(tickDepth);
    flightStep();
    // A point lost at the front wall or the back line does not end the tick:
    // the next serve is drawn and its players move at once.
    if (const auto lost = frontWallOrBackLine()) awardPoint(*lost);
    // A catch throws the ball and sends the tick back to the rally tests.
    do {
        if (const auto lost = screenOrWood()) {
            awardPoint(*lost);
            return;
        }
        drawBall();
    } while (playersSection());
}

void Game::flightStep() {
    m.ballX += m.xDirection * m.ballSpeed;
    m.ballY += m.yDirection * m.ySpeed;
    m.hitText.clear();
}

std::optional<Game::LostPoint> Game::frontWallOrBackLine() {
    if (m.xDirection == 1 && m.ballX > court::frontWall) {
        p.beep();
        return padHitOrRebound();
    }
    if (m.xDirection == -1 && m.ballX < court::backLine) {
        p.beep();
        return missedBall();  // no rebound at the back: the ball flies on
    }
    return std::nullopt;
}

// The thrower answers for a ball outside the pads; a ball between them
// passes the turn to the side that must catch it.
std::optional<Game::LostPoint> Game::padHitOrRebound() {
    if (m.ballY > court::padBottom || m.ballY < court::padTop)
        return LostPoint{m.turn, p.translate("Announcer", "Hit Pad - ")};
    m.turn = other(m.turn);
    frontWallRebound();
    return std::nullopt;
}

std::optional<Game::LostPoint> Game::missedBall() {
    if (m.ballX < m.side(m.turn).x) return LostPoint{m.turn, p.translate("Announcer", "Missed Ball --- ")};
    return std::nullopt;
}

void Game::drawBall() { w.move(Control::ball, m.ballX, m.ballY); }

void Game::frontWallRebound() {
    m.ballX = court::frontWall;
    m.ySpeed = randomStep(15) + 1;
    m.xDirection = -1;
    m.yDirection = randomStep(2) == 0 ? -1 : 1;
}

// Toward the wall the side on turn threw the ball; flying back, the side on
// turn must catch it, and the screen still counts against the thrower.
std::optional<Game::LostPoint> Game::screenOrWood() {
    const bool towardWall = m.xDirection == 1;
    if (m.ballY < court::screenLine)
        return LostPoint{towardWall ? m.turn : other(m.turn), p.translate("Announcer", "Hit Screen - ")};
    if (m.ballY > court::woodLine)
        return LostPoint{m.turn, towardWall ? p.translate("Announcer", "Hit Wood - ")
                                            : p.translate("Announcer", "Carom Scores - ")};
    return std::nullopt;
}

// While the point is called, turn names its loser and hitText how it was lost.
void Game::awardPoint(const LostPoint& lost) {
    m.hitText = lost.how;
    m.turn = lost.loser;
    const Side winner = other(lost.loser);
    const int points = ++m.side(winner).points;
    m.scoreCue = scoreCueName(points);
    endOfPointCalls(winner);
    announce(announcerText(m.hitText + sideNames(winner).point + "\r\n" + m.boardText));
    m.turn = winner;
    startPoint();
}
