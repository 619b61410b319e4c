#include "engine/court.h"
#include "engine/form1.h"

// Sets up a point; the sprites and the ball show their new places when the
// next tick draws them. The side on turn serves.
void Form1::ptbegin() {
    m.xdir = 1;
    m.ydir = -1;
    m.bally = court::serveY;
    m.ballx = court::serveX;
    applySpeedRules();
    m.yspeed = draw(10) + 5;
    if (m.turn == 0) {
        m.manx = court::serverLeft, m.many = court::serverTop;
        m.compx = court::receiverLeft, m.compy = court::receiverTop;
    } else {
        m.manx = court::receiverLeft, m.many = court::receiverTop;
        m.compx = court::serverLeft, m.compy = court::serverTop;
    }
}

// The whole part of r × range: 0 to range − 1.
int Form1::draw(int range) { return static_cast<int>(p.rnd() * range); }
