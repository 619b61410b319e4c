// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/cue_names.h"
#include "game/game.h"
#include "game/score_text.h"
#include "game/side_controls.h"
#include "game/waits.h"

void Game::showScores() {
    for (const Side side : bothSides) w.setText(controlsOf(side).scoreBox, scoreText(m.side(side).points));
}

// The call's text is set whatever the talking flag is; only cues and waits
// depend on it.
void Game::updateScoreboard() {
    showScores();
    w.showAndActivate();
    m.boardText.clear();
    if (m.talking) timedPause(waits::scoreboard);
    const auto atGamePoint = [this](Side side) { return m.side(side).points == gamePoint; };
    if (atGamePoint(Side::red) && atGamePoint(Side::blue)) {
        m.boardText = p.translate("Announcer", "THIS WILL BE PARTIDO GAME POINT");
        playCue(cue::gamePointCall);
    } else if (atGamePoint(Side::red)) {
        gamePointCall(Side::red);
    } else if (atGamePoint(Side::blue)) {
        gamePointCall(Side::blue);
    }
}

// The side's cue sounds on while the announcer box shows.
void Game::gamePointCall(Side side) {
    const SideNames names = sideNames(side);
    m.boardText = names.gamePoint;
    if (m.talking) {
        playCue(cue::gamePointCall);
        timedPause(waits::gamePointCue);
        playCue(names.sideCue);
    }
}
