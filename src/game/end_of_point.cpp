// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/cue_names.h"
#include "game/game.h"
#include "game/waits.h"

// While it runs, turn still names the side that lost the point.
void Game::endOfPointCalls(Side pointWinner) {
    if (const auto matchWinner = m.matchWinner()) announceWinner(*matchWinner);
    if (m.talking) {
        playCue(sideNames(pointWinner).pointCue);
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
        playCue(cue::winnerIs);
        timedPause(waits::gamePointCue);
    }
    showScores();
    if (m.talking) {
        w.showAndActivate();
        playCue(sideNames(winner).sideCue);
        timedPause(waits::cueGap);
        playCue(cue::endMusic);  // it may play on after the game has gone
    }
    announce(announcerText(m.hitText + sideNames(winner).winner));
    saveAndQuit();
}

// Only a point that leaves the match going gets here, so neither side is past
// the game point.
void Game::callNewScore() {
    if (m.talking && m.side(m.turn).points == gamePoint) {
        timedPause(waits::cueGap);
        playCue(cue::gameContinues);
        timedPause(waits::gameContinues);
    }
    if (m.talking) {
        playCue(m.scoreCue);
        timedPause(waits::cueGap);
    }
}
