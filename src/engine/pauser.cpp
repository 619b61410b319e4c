#include "engine/form1.h"

// The game's one wait. endtime and nowtime are match state, so a pause that
// starts inside another replaces the end time, and the outer one then ends
// as soon as the inner one returns.
void Form1::pauser() {
    m.endtime = p.clock() + m.pausetime * 0.2;
    while (m.nowtime < m.endtime) {
        p.pumpEvents(m.endtime);
        m.nowtime = p.clock();
    }
    w.setVisible(Control::man3, false);
    w.setVisible(Control::man4, false);
    m.pausetime = 1;
}

void Form1::pause(double fifths) {
    m.pausetime = fifths;
    pauser();
}
