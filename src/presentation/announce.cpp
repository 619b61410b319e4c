#include "engine/form1.h"

std::string Form1::announcerText(const std::string& lines) { return "Announcer Says:\r\n\r\n" + lines; }

// Eight seconds, talking or not; keys and clicks still run meanwhile.
void Form1::announce() {
    w.setVisible(Control::ann, true);
    w.setText(Control::ann, m.msg);
    pause(40);
    w.setVisible(Control::ann, false);
}

// Launched and forgotten; nothing at all while talking is off.
void Form1::playCue(const std::string& wav) {
    if (m.talk == 1) p.launchCue(wav);
}
