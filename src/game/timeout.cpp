// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/cue_names.h"
#include "game/game.h"
#include "game/waits.h"

// The edited settings go into play either way. The player is here: a
// look-away during the running wait is answered.
void Game::toggleTimeout() {
    m.lookedAway = false;
    applySpeedRules();
    readFlags();
    enterOrLeaveTimeout(Front::raise);
}

// The timeout label's caption shows the state and is never read back, so that
// a language may give both captions the same text.
void Game::enterOrLeaveTimeout(Front front) {
    m.inTimeout = !m.inTimeout;
    if (m.inTimeout) {
        w.setText(Control::timeoutLabel, p.translate("Window", "(ESC) Resume"));
        if (front == Front::raise) w.showAndActivate();
        w.setFocus(Control::playerSprite);
    } else {
        w.setText(Control::timeoutLabel, p.translate("Window", "(ESC) Timeout"));
        w.showAndActivate();
        // Away from a settings box, so that game keys do not also edit it:
        // before the intro's wait, when the player gets ready, and again
        // after it, in case a click went into a box meanwhile.
        w.setFocus(Control::playerSprite);
        const bool introDue = m.talking && !m.resumedOnce;
        // Before the intro's wait: a resume inside it, even Escape held down,
        // neither plays the cues again nor opens another wait within it.
        m.resumedOnce = true;
        if (!m.playStartedAt) m.playStartedAt = p.clock();
        if (introDue) {
            playCue(cue::intro);
            playCue(cue::letsPlay);
            timedPause(waits::intro);
        }
        w.setFocus(Control::playerSprite);
    }
    // Relative to the timer's own state: toggles nested in the intro wait
    // still leave caption and timer agreeing once they have all returned.
    w.setTimerEnabled(!w.timerEnabled());
}
