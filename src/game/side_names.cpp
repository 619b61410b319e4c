// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/cue_names.h"
#include "game/game.h"

// Autoplay on red is still player 1: the scoreboard's label never changes.
Game::SideNames Game::sideNames(Side side) {
    // Red is tested first, so its names never depend on whoPlays; only blue's labels and cues
    // follow who holds the side.
    if (side == Side::red)
        return {.scoreLabel = p.translate("Window", "Player 1 Score:"),
                .point = p.translate("Announcer", "Point for Player 1"),
                .gamePoint = p.translate("Announcer", "NOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 1"),
                .winner = p.translate("Announcer", "Winner - Player 1"),
                .pointCue = cue::player1Point,
                .sideCue = cue::player1};
    // Blue played by a person takes Player 2's texts and cues; handOverBlue rewrites blue's score
    // label from here each time the side changes hands, so the label follows the switch at once.
    if (whoPlays(side) == Player::person)
        return {.scoreLabel = p.translate("Window", "Player 2 Score:"),
                .point = p.translate("Announcer", "Point for Player 2"),
                .gamePoint = p.translate("Announcer", "NOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 2"),
                .winner = p.translate("Announcer", "Winner - Player 2"),
                .pointCue = cue::player2Point,
                .sideCue = cue::player2};
    // Any other player on blue falls through to the computer's texts and its point and side cues.
    return {.scoreLabel = p.translate("Window", "Computer Score:"),
            .point = p.translate("Announcer", "Point for Computer"),
            .gamePoint = p.translate("Announcer", "NOW IT'S POSSIBLE GAME\r\nPOINT FOR COMPUTER"),
            .winner = p.translate("Announcer", "Winner - Computer"),
            .pointCue = cue::computerPoint,
            .sideCue = cue::computer};
}
