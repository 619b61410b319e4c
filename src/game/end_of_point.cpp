// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "game/waits.h"

namespace {

// " 7" → "07a.wav", " 12" → "12a.wav".
std::string scoreCueName(const std::string& points) {
    std::string name = points.size() > 2 ? points.substr(points.size() - 2) : points;
    if (name.size() == 2 && name.front() == ' ') name = "0" + name.substr(1);
    return name + "a.wav";
}

}  // namespace

// Everything said and shown between a point and its announcement. While it
// runs, turn still names the side that lost the point.
void Game::endOfPointCalls(const std::string& pointCue) {
    m.scoreCue = scoreCueName(m.scoreCue);
    const bool playerWon = m.playerPoints >= winningPoints, computerWon = m.computerPoints >= winningPoints;
    if (m.talking && !playerWon && !computerWon) {
        playCue(pointCue);
        pause(waits::cueGap);
    }
    if (playerWon || computerWon) {
        if (m.talking) {
            playCue("ptgame.wav");
            pause(waits::gamePointCue);
        }
        // The final score shows while the winner is announced. With talking
        // off the window stays where it is, as the match's end always left it.
        showScores();
        if (m.talking) w.showAndActivate();
    }
    if (playerWon) announceWinner("1.wav", p.translate("Announcer", "Winner - Player 1"));
    if (computerWon) announceWinner("2.wav", p.translate("Announcer", "Winner - Computer"));
    callNewScore();
    updateScoreboard();
}

// The match's end: the program ends in here.
void Game::announceWinner(const std::string& sideCue, const std::string& winner) {
    if (m.talking) {
        playCue(sideCue);
        pause(waits::cueGap);
        playCue("endmusic.wav");  // it may play on after the game has gone
    }
    announce(announcerText(m.hitText + winner));
    saveAndQuit();
}

// "Game continues" when the side standing at 20 has just lost the point, then
// the scorer's new number.
void Game::callNewScore() {
    constexpr int gamePoint = winningPoints - 1;
    const bool playerAtGamePointLost =
        m.turn == Side::player && m.playerPoints == gamePoint && m.computerPoints < winningPoints;
    const bool computerAtGamePointLost =
        m.turn == Side::computer && m.playerPoints < winningPoints && m.computerPoints == gamePoint;
    if ((playerAtGamePointLost || computerAtGamePointLost) && m.talking) {
        pause(waits::cueGap);
        playCue("continue.wav");
        pause(waits::gameContinues);
    }
    if (m.talking) {
        playCue(m.scoreCue);
        pause(waits::cueGap);
    }
}
