#include "engine/form1.h"
#include "engine/number_text.h"

// The speeds are always taken in this order: player, computer, ball.
void Form1::applySpeedRules() {
    speedRule(Control::mn, speeds::player, m.manspeed);
    speedRule(Control::cs, speeds::computer, m.compspeed);
    speedRule(Control::speed, speeds::ball, m.ballspeed);
}

void Form1::speedRule(Control box, SpeedBounds bounds, double& variable) {
    const auto typed = parseNumber(w.text(box));
    if (!typed) {
        if (startupTrapArmed) throw StartupFailure{};
        // Keep the speed in force and show it, so that the box never shows a
        // text the game is not using.
        w.setText(box, plainNumber(variable));
        return;
    }
    variable = *typed;
    if (variable < bounds.low) {
        variable = bounds.low;
        w.setText(box, plainNumber(bounds.low));
    } else if (variable > bounds.high) {
        variable = bounds.high;
        w.setText(box, plainNumber(bounds.high));
    }
}

// Exactly "Y" or "y": no trimming, so "Y " and "yes" are off.
int Form1::flagRule(const std::string& text) { return text == "Y" || text == "y" ? 1 : 0; }

void Form1::readFlags() {
    m.sndtext = w.text(Control::snd);
    m.talk = flagRule(m.sndtext);
    m.autoplay = flagRule(w.text(Control::play));
}
