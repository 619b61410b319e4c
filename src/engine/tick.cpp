#include "engine/court.h"
#include "engine/form1.h"

namespace {

// Counts the ticks running, also when a tick is left by the program's end.
class TickScope {
public:
    explicit TickScope(int& depth) : depth_(depth) { ++depth_; }
    ~TickScope() { --depth_; }
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;

private:
    int& depth_;
};

}  // namespace

// Timer expiries that fall inside a running tick, waits included, start no
// nested tick.
void Form1::timerExpired() {
    if (tickDepth == 0) Timer1_Timer();
}

void Form1::Timer1_Timer() {
    const TickScope scope(tickDepth);
    m.ballx += m.xdir * m.ballspeed;
    m.bally += m.ydir * m.yspeed;
    m.hitmsg.clear();

    if (m.xdir == 1 && m.ballx > court::frontWall) {
        p.beep();
        check();
        if (m.ballx > court::frontWall) frontWallRebound();  // not after a pad hit
    } else if (m.xdir == -1 && m.ballx < court::backLine) {
        p.beep();
        check();  // no rebound at the back: the ball flies on
    }

    // A catch throws the ball and sends the tick back to the rally tests.
    do {
        if (rallyEnded()) return;
        w.move(Control::pelota, m.ballx, m.bally);
    } while (playersSection());
}

void Form1::frontWallRebound() {
    m.ballx = court::frontWall;
    m.yspeed = draw(15) + 1;
    m.xdir = -1;
    m.ydir = draw(2) == 0 ? -1 : 1;
}

// The rally-ending tests; true when one of them has awarded a point.
bool Form1::rallyEnded() {
    const bool towardWall = m.xdir == 1;
    if (m.bally < court::screenLine) {
        m.hitmsg = "Hit Screen - ";
        if (!towardWall) m.turn = m.turn == 0 ? 1 : 0;  // the thrower answers for it
    } else if (m.bally > court::woodLine) {
        m.hitmsg = towardWall ? "Hit Wood - " : "Carom Scores - ";
    } else {
        return false;
    }
    score();
    return true;
}

void Form1::check() {
    if (m.xdir == 1) {
        if (m.bally > court::padBottom || m.bally < court::padTop) {
            m.hitmsg = "Hit Pad - ";
            score();
            m.turn = m.turn == 0 ? 1 : 0;
        }
        // Without a pad hit the side that must catch is now on turn; with one
        // the two passes cancel and the point's winner serves.
        m.turn = m.turn == 0 ? 1 : 0;
    }
    if (m.xdir == -1) {
        if (m.ballx < m.manx && m.turn == 0) {
            m.hitmsg = "Missed Ball --- ";
            score();
        }
        if (m.ballx < m.compx && m.turn == 1) {
            m.hitmsg = "Missed Ball --- ";
            score();
        }
    }
}

// The point goes against the side on turn; its winner serves the next one.
void Form1::score() {
    const bool computerWins = m.turn == 0;
    int& points = computerWins ? m.pts2 : m.pts1;
    ++points;
    m.ptwav = computerWins ? "point2.wav" : "point1.wav";
    m.scorewav = " " + std::to_string(points);
    ptsound();  // the match's last point ends the program in here
    const std::string result = computerWins ? "Point for Computer" : "Point for Player 1";
    m.msg = announcerText(m.hitmsg + result + "\r\n" + m.boardmsg);
    announce();
    m.turn = computerWins ? 1 : 0;
    ptbegin();
}
