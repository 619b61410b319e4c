#include "engine/game.h"

// Pauses or resumes, taking the edited settings into play either way. The
// caption of the timeout label is the record of the state.
void Game::toggleTimeout() {
    const std::string captionRunning = p.translate("Window", "(ESC) Timeout");
    const std::string captionInTimeout = p.translate("Window", "(ESC) Resume");
    applySpeedRules();
    readFlags();
    if (w.text(Control::timeoutLabel) == captionRunning) {
        w.setText(Control::timeoutLabel, captionInTimeout);
        w.showAndActivate();
        w.setFocus(Control::playerSprite);
    } else {
        w.setText(Control::timeoutLabel, captionRunning);
        w.showAndActivate();
        // Away from a settings box, so that game keys do not also edit it:
        // before the intro's wait, when the player gets ready, and again
        // after it, in case a click went into a box meanwhile.
        w.setFocus(Control::playerSprite);
        if (m.talking && !m.started) {
            playCue("jaialai.wav");
            playCue("allright.wav");
            pause(100);
        }
        m.started = true;
        w.setFocus(Control::playerSprite);
    }
    // Relative to the timer's own state: toggles nested in the intro wait
    // still leave caption and timer agreeing once they have all returned.
    w.setTimerEnabled(!w.timerEnabled());
}
