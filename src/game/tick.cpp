// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "rules/court.h"

namespace {

// Counts the ticks running, also when a tick is left by the program's end.
class TickScope {
public:
    explicit TickScope(int& depth) : depth_(depth) { ++depth_; }
    ~TickScope() { --depth_; }
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;

private:
    int& depth_;
};

}  // namespace

// Timer expiries that fall inside a running tick, waits included, start no
// nested tick.
void Game::timerExpired() {
    if (tickDepth == 0) tick();
}

// One frame, in phases: the ball's flight step, the front wall and the back
// line, then the rally tests, the ball's drawing and the players, again after
// every catch.
void Game::tick() {
    const TickScope scope(tickDepth);
    flightStep();
    frontWallAndBackLine();
    // A catch throws the ball and sends the tick back to the rally tests.
    do {
        if (rallyEnded()) return;
        drawBall();
    } while (playersSection());
}

void Game::flightStep() {
    m.ballX += m.xDirection * m.ballSpeed;
    m.ballY += m.yDirection * m.ySpeed;
    m.hitText.clear();
}

// A ball past the front wall or the back line beeps and meets their rules.
void Game::frontWallAndBackLine() {
    if (m.xDirection == 1 && m.ballX > court::frontWall) {
        p.beep();
        frontAndBackRules();
        if (m.ballX > court::frontWall) frontWallRebound();  // not after a pad hit
    } else if (m.xDirection == -1 && m.ballX < court::backLine) {
        p.beep();
        frontAndBackRules();  // no rebound at the back: the ball flies on
    }
}

void Game::drawBall() { w.move(Control::ball, m.ballX, m.ballY); }

void Game::frontWallRebound() {
    m.ballX = court::frontWall;
    m.ySpeed = randomStep(15) + 1;
    m.xDirection = -1;
    m.yDirection = randomStep(2) == 0 ? -1 : 1;
}

// The rally-ending tests; true when one of them has awarded a point.
bool Game::rallyEnded() {
    const bool towardWall = m.xDirection == 1;
    if (m.ballY < court::screenLine) {
        m.hitText = p.translate("Announcer", "Hit Screen - ");
        if (!towardWall) m.turn = other(m.turn);  // the thrower answers for it
    } else if (m.ballY > court::woodLine) {
        m.hitText = towardWall ? p.translate("Announcer", "Hit Wood - ")
                               : p.translate("Announcer", "Carom Scores - ");
    } else {
        return false;
    }
    awardPoint();
    return true;
}

void Game::frontAndBackRules() {
    if (m.xDirection == 1) {
        if (m.ballY > court::padBottom || m.ballY < court::padTop) {
            m.hitText = p.translate("Announcer", "Hit Pad - ");
            awardPoint();
            m.turn = other(m.turn);
        }
        // Without a pad hit the side that must catch is now on turn; with one
        // the two passes cancel and the point's winner serves.
        m.turn = other(m.turn);
    }
    if (m.xDirection == -1) {
        if (m.ballX < m.playerX && m.turn == Side::player) {
            m.hitText = p.translate("Announcer", "Missed Ball --- ");
            awardPoint();
        }
        if (m.ballX < m.computerX && m.turn == Side::computer) {
            m.hitText = p.translate("Announcer", "Missed Ball --- ");
            awardPoint();
        }
    }
}

// The point goes against the side on turn; its winner serves the next one.
void Game::awardPoint() {
    const Side loser = m.turn;
    const bool computerWins = loser == Side::player;
    int& points = computerWins ? m.computerPoints : m.playerPoints;
    ++points;
    m.scoreCue = " " + std::to_string(points);
    endOfPointCalls(computerWins ? "point2.wav"
                                 : "point1.wav");  // the match's last point ends the program in here
    const std::string result = computerWins ? p.translate("Announcer", "Point for Computer")
                                            : p.translate("Announcer", "Point for Player 1");
    announce(announcerText(m.hitText + result + "\r\n" + m.boardText));
    m.turn = other(loser);
    startPoint();
}
