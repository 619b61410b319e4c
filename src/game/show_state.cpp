// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/number_text.h"
#include "game/game.h"
#include "game/side_controls.h"

// Every control this game draws, from the match state alone, so that nothing
// of the match the window showed meanwhile remains: its settings boxes
// included, whose texts are written back to this player's file at the end.
void Game::showState() {
    showMatch();
    hideCatchPoses();
    for (const SpeedBox& box : speedBoxes()) w.setText(box.box, plainNumber(box.speed));
    w.setText(Control::talkingBox, m.talking ? "Y" : "N");
    w.setText(Control::autoplayBox, whoPlays(Side::red) == Player::autoplay ? "Y" : "N");
    for (const Control shown : {Control::announcerBox, Control::rulesPicture, Control::recordsPicture})
        w.setVisible(shown, false);
    w.setTimerEnabled(!m.inTimeout);
}

// The settings boxes, the pictures and the announcer's box stay as the host's
// window showed them: the host's game reads them, not this one's state.
void Game::startFrom(const MatchState& state) {
    m = state;
    showMatch();
}

void Game::showMatch() {
    showScores();
    for (const Side side : bothSides) {
        const SideControls controls = controlsOf(side);
        w.setText(controls.scoreLabel, sideNames(side).scoreLabel);
        w.move(controls.sprite, m.side(side).x, m.side(side).y);
    }
    drawBall();
    w.setText(Control::timeoutLabel,
              m.inTimeout ? p.translate("Window", "(ESC) Resume") : p.translate("Window", "(ESC) Timeout"));
    w.blueChangedHands();
}
