#include "engine/form1.h"

namespace {
// The caption of the timeout label is the record of the state.
const std::string captionRunning = "(ESC) Timeout";
const std::string captionInTimeout = "(ESC) Resume";
}  // namespace

// Pauses or resumes, taking the edited settings into play either way.
void Form1::timeout_click() {
    applySpeedRules();
    readFlags();
    if (w.text(Control::timeout) == captionRunning) {
        w.setText(Control::timeout, captionInTimeout);
        w.showAndActivate();
        w.setFocus(Control::Man);
    } else {
        w.setText(Control::timeout, captionRunning);
        w.showAndActivate();
        if (m.talk == 1 && m.started == 0) {
            playCue("jaialai.wav");
            playCue("allright.wav");
            pause(100);
        }
        m.started = 1;
        // Away from a settings box, so that game keys do not also edit it.
        w.setFocus(Control::Man);
    }
    // Relative to the timer's own state: toggles nested in the intro wait
    // still leave caption and timer agreeing once they have all returned.
    w.setTimerEnabled(!w.timerEnabled());
}
