#include <algorithm>
#include <cmath>

#include "engine/court.h"
#include "engine/form1.h"

// Keys change the match state only; Man moves at the next players' section,
// so keys pressed in timeout show when play resumes.
void Form1::Form_KeyDown(int keyCode, int /*shift*/) {
    m.swing = 0;  // only Space leaves it set
    switch (keyCode) {
    case key::Left: m.manx = std::max(m.manx - m.manspeed, court::areaLeft); break;
    case key::Up: m.many = std::max(m.many - m.manspeed, court::areaTop); break;
    case key::Right: m.manx = std::min(m.manx + m.manspeed, court::areaRight); break;
    case key::Down: m.many = std::min(m.many + m.manspeed, court::areaBottom); break;
    case key::Escape: timeout_click(); break;
    case key::Space: m.swing = 1; break;
    case key::End: theend1(); break;
    default: break;
    }
}

// Step 6 of the tick. True when a side caught and threw the ball.
bool Form1::playersSection() {
    if (m.autoplay == 1) {
        autoplayMoves();
        m.swing = draw(2) == 0 ? 1 : 0;
    }
    w.move(Control::Man, m.manx, m.many);
    if (m.turn == 0 && inCatchWindow(m.manx, m.many)) {
        showCatchPose(Control::man3, m.manx, m.many);
        pauser();
        throwBall();
        m.ydir = m.swing == 1 ? -1 : 1;  // read after the pause: Space during it counts
        return true;
    }

    computerMoves();
    w.move(Control::man2, m.compx, m.compy);
    if (m.turn == 1 && inCatchWindow(m.compx, m.compy)) {
        showCatchPose(Control::man4, m.compx, m.compy);
        pauser();
        throwBall();
        m.ydir = draw(2) == 0 ? -1 : 1;
        return true;
    }
    return false;
}

// Each test runs on the values the previous one left, with a fresh step.
void Form1::autoplayMoves() {
    if (m.ballx < m.manx) m.manx = std::max(m.manx - (draw(15) + 1), court::areaLeft);
    if (m.ballx > m.manx) m.manx = std::min(m.manx + (draw(15) + 1), court::autoplayRight);
    if (m.bally > m.many) m.many = std::min(m.many + (draw(15) + 1), court::areaBottom);
    if (m.bally < m.many) m.many = std::max(m.many - (draw(15) + 1), court::areaTop);
}

void Form1::computerMoves() {
    const double step = m.compspeed;
    if (m.ballx < m.compx) m.compx = std::max(m.compx - step, court::areaLeft);
    if (m.ballx > m.compx) m.compx = std::min(m.compx + step, court::areaRight);
    if (m.bally > m.compy) m.compy = std::min(m.compy + step, court::areaBottom);
    if (m.bally < m.compy) m.compy = std::max(m.compy - step, court::areaTop);
}

bool Form1::inCatchWindow(double left, double top) const {
    return std::abs(m.ballx - left) < court::catchAcross && std::abs(m.bally - top) < court::catchUpDown;
}

void Form1::showCatchPose(Control pose, double left, double top) {
    w.setVisible(pose, true);
    w.move(pose, left, top);
}

// Back toward the front wall; the caller chooses up or down.
void Form1::throwBall() {
    m.xdir = 1;
    m.yspeed = draw(15) + 1;
    m.ballx += m.ballspeed;
}
