#include "engine/game.h"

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
void Game::endOfPointCalls() {
    m.scoreCue = scoreCueName(m.scoreCue);
    if (m.talking && m.playerPoints < 21 && m.computerPoints < 21) {
        playCue(m.pointCue);
        pause(3);
    }
    if (m.playerPoints > 20 || m.computerPoints > 20) {
        if (m.talking) {
            playCue("ptgame.wav");
            pause(10);
        }
        // The final score shows while the winner is announced. With talking
        // off the window stays where it is, as the match's end always left it.
        showScores();
        if (m.talking) w.showAndActivate();
    }
    if (m.playerPoints > 20) announceWinner("1.wav", p.translate("Announcer", "Winner - Player 1"));
    if (m.computerPoints > 20) announceWinner("2.wav", p.translate("Announcer", "Winner - Computer"));
    callNewScore();
    updateScoreboard();
}

// The match's end: the program ends in here.
void Game::announceWinner(const std::string& sideCue, const std::string& winner) {
    if (m.talking) {
        playCue(sideCue);
        pause(3);
        playCue("endmusic.wav");  // it may play on after the game has gone
    }
    m.message = announcerText(m.hitText + winner);
    announce();
    saveAndQuit();
}

// "Game continues" when the side standing at 20 has just lost the point, then
// the scorer's new number.
void Game::callNewScore() {
    const bool playerAt20Lost = m.turn == 0 && m.playerPoints == 20 && m.computerPoints < 21;
    const bool computerAt20Lost = m.turn == 1 && m.playerPoints < 21 && m.computerPoints == 20;
    if ((playerAt20Lost || computerAt20Lost) && m.talking) {
        pause(3);
        playCue("continue.wav");
        pause(6);
    }
    if (m.talking) {
        playCue(m.scoreCue);
        pause(3);
    }
}
