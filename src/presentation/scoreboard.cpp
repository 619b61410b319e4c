#include "engine/form1.h"

namespace {

// 0 → "00", 7 → "07", 12 → "12".
std::string scoreText(int points) {
    std::string text = std::to_string(points);
    return text.size() == 1 ? "0" + text : text;
}

}  // namespace

void Form1::scoreup() {
    // boardmsg is the working text here; board empties it right after.
    m.boardmsg = scoreText(m.pts1);
    w.setText(Control::score1, m.boardmsg);
    m.boardmsg = scoreText(m.pts2);
    w.setText(Control::score2, m.boardmsg);
    w.showAndActivate();
}

// The scoreboard and the game-point call, after every point that does not end
// the match. The call's text is set whatever talk is; only cues and waits
// depend on it.
void Form1::board() {
    scoreup();
    m.boardmsg.clear();
    if (m.talk == 1) pause(12);
    if (m.pts1 == 20 && m.pts2 == 20) {
        m.boardmsg = "THIS WILL BE PARTIDO GAME POINT";
        playCue("possible.wav");
    } else if (m.pts1 == 20) {
        gamePointCall("PLAYER 1", "1.wav");
    } else if (m.pts2 == 20) {
        gamePointCall("COMPUTER", "2.wav");
    }
}

// The side's cue sounds on while the announcer box shows.
void Form1::gamePointCall(const std::string& side, const std::string& sideCue) {
    m.boardmsg = "NOW IT'S POSSIBLE GAME\r\nPOINT FOR " + side;
    if (m.talk == 1) {
        playCue("possible.wav");
        pause(10);
        playCue(sideCue);
    }
}
