// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"
#include "game/score_text.h"
#include "game/waits.h"

void Game::showScores() {
    w.setText(Control::playerScoreBox, scoreText(m.playerPoints));
    w.setText(Control::computerScoreBox, scoreText(m.computerPoints));
}

// The call's text is set whatever the talking flag is; only cues and waits
// depend on it.
void Game::updateScoreboard() {
    showScores();
    w.showAndActivate();
    m.boardText.clear();
    if (m.talking) timedPause(waits::scoreboard);
    if (m.playerPoints == gamePoint && m.computerPoints == gamePoint) {
        m.boardText = p.translate("Announcer", "THIS WILL BE PARTIDO GAME POINT");
        playCue("possible.wav");
    } else if (m.playerPoints == gamePoint) {
        gamePointCall(p.translate("Announcer", "NOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 1"), "1.wav");
    } else if (m.computerPoints == gamePoint) {
        const BlueNames blue = blueNames();
        gamePointCall(blue.gamePoint, blue.sideCue);
    }
}

// The side's cue sounds on while the announcer box shows.
void Game::gamePointCall(const std::string& call, const std::string& sideCue) {
    m.boardText = call;
    if (m.talking) {
        playCue("possible.wav");
        timedPause(waits::gamePointCue);
        playCue(sideCue);
    }
}
