// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "game/waits.h"

// While it runs, turn still names the side that lost the point.
void Game::endOfPointCalls(Side pointWinner) {
    if (const auto matchWinner = m.matchWinner()) announceWinner(*matchWinner);
    if (m.talking) {
        playCue(pointWinner == Side::red ? "point1.wav" : blueNames().pointCue);
        timedPause(waits::cueGap);
    }
    callNewScore();
    updateScoreboard();
}

// The match is recorded first, so that closing the window during the
// announcement still keeps it. The final score shows while the winner is announced. With talking off the
// window stays where it is, as the match's end always left it.
void Game::announceWinner(Side winner) {
    recordMatch();
    if (m.talking) {
        playCue("ptgame.wav");
        timedPause(waits::gamePointCue);
    }
    showScores();
    if (m.talking) {
        w.showAndActivate();
        playCue(winner == Side::red ? "1.wav" : blueNames().sideCue);
        timedPause(waits::cueGap);
        playCue("endmusic.wav");  // it may play on after the game has gone
    }
    const std::string says =
        winner == Side::red ? p.translate("Announcer", "Winner - Player 1") : blueNames().winner;
    announce(announcerText(m.hitText + says));
    saveAndQuit();
}

// Only a point that leaves the match going gets here, so neither side is past
// the game point.
void Game::callNewScore() {
    if (m.talking && m.pointsOf(m.turn) == gamePoint) {
        timedPause(waits::cueGap);
        playCue("continue.wav");
        timedPause(waits::gameContinues);
    }
    if (m.talking) {
        playCue(m.scoreCue);
        timedPause(waits::cueGap);
    }
}
