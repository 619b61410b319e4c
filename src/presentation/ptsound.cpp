#include "engine/form1.h"

namespace {

// " 7" → "07a.wav", " 12" → "12a.wav".
std::string scoreCueName(const std::string& points) {
    std::string name = points.size() > 2 ? points.substr(points.size() - 2) : points;
    if (name.size() == 2 && name.front() == ' ') name = "0" + name.substr(1);
    return name + "a.wav";
}

}  // namespace

// Everything said and shown between a point and its announcement. While it
// runs, turn still names the side that lost the point.
void Form1::ptsound() {
    m.scorewav = scoreCueName(m.scorewav);
    if (m.talk == 1 && m.pts1 < 21 && m.pts2 < 21) {
        playCue(m.ptwav);
        pause(3);
    }
    if ((m.pts1 > 20 || m.pts2 > 20) && m.talk == 1) {
        playCue("ptgame.wav");
        pause(10);
        scoreup();
    }
    if (m.pts1 > 20) announceWinner("1.wav", "Winner - Player 1");
    if (m.pts2 > 20) announceWinner("2.wav", "Winner - Computer");
    continue_();
    board();
}

// The match's end: the program ends in here.
void Form1::announceWinner(const std::string& sideCue, const std::string& winner) {
    if (m.talk == 1) {
        playCue(sideCue);
        pause(3);
        playCue("endmusic.wav");  // it may play on after the game has gone
    }
    m.msg = announcerText(m.hitmsg + winner);
    announce();
    theend();
}

// "Game continues" when the side standing at 20 has just lost the point, then
// the scorer's new number.
void Form1::continue_() {
    const bool playerAt20Lost = m.turn == 0 && m.pts1 == 20 && m.pts2 < 21;
    const bool computerAt20Lost = m.turn == 1 && m.pts1 < 21 && m.pts2 == 20;
    if ((playerAt20Lost || computerAt20Lost) && m.talk == 1) {
        pause(3);
        playCue("continue.wav");
        pause(6);
    }
    if (m.talk == 1) {
        playCue(m.scorewav);
        pause(3);
    }
}
