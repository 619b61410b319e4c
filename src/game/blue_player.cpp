// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

bool Game::bluePlayedByPerson() const { return m.bluePerson; }

// Blue's sprite stays where it stands: the person takes it over from there.
void Game::handOverBlue() {
    // Each call flips blue between a person and the computer, so a second call hands it back.
    m.bluePerson = !m.bluePerson;
    // A throw choice left by the previous holder must not carry into the new holder's next throw.
    m.blueThrowUp = false;
    // This must follow the flip, because blueNames reads the new holder to pick the label.
    w.setText(Control::computerScoreLabel, blueNames().scoreLabel);
    w.blueChangedHands();
}

Game::BlueNames Game::blueNames() {
    // A person on blue is called Player 2, with the Player 2 cues.
    if (m.bluePerson)
        return {.scoreLabel = p.translate("Window", "Player 2 Score:"),
                .point = p.translate("Announcer", "Point for Player 2"),
                .gamePoint = p.translate("Announcer", "NOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 2"),
                .winner = p.translate("Announcer", "Winner - Player 2"),
                .pointCue = "point2p.wav",
                .sideCue = "2p.wav"};
    // Otherwise blue is the computer's, with its own texts and cues.
    return {.scoreLabel = p.translate("Window", "Computer Score:"),
            .point = p.translate("Announcer", "Point for Computer"),
            .gamePoint = p.translate("Announcer", "NOW IT'S POSSIBLE GAME\r\nPOINT FOR COMPUTER"),
            .winner = p.translate("Announcer", "Winner - Computer"),
            .pointCue = "point2.wav",
            .sideCue = "2.wav"};
}
