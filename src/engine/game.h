#pragma once

#include <string>

#include "court.h"
#include "match_state.h"
#include "platform.h"
#include "window.h"

// The game: the main window's behaviour. Its procedures share the match state
// and call each other directly; the ones that wait pump window events, so a
// key or a click may run in the middle of a tick. Each procedure is defined in
// the folder of the subsystem it belongs to.
class Game {
public:
    Game(Window& window, Platform& platform) : w(window), p(platform) {}

    // Events from the window.
    void startUp();
    void keyDown(int keyCode, int shift);
    void timerExpired();  // the tick timer's slot: never starts a tick inside a tick
    void toggleTimeout();
    void donateClicked();
    void instructionsClicked();
    void windowClosed();

    // Procedures the tests and the window drive directly.
    void tick();
    void startPoint();
    void timedPause();
    void askToQuit();
    [[noreturn]] void saveAndQuit();

    MatchState m;
    // Ticks running right now; more than one only under a declined quit prompt.
    int tickDepth = 0;

private:
    // Raised while the start-up trap is armed; start-up answers it with the
    // settings recovery.
    struct StartupFailure {};

    // engine
    void applySpeedRules();
    void speedRule(Control box, SpeedBounds bounds, double& variable);
    static int flagRule(const std::string& text);
    void readFlags();
    void finishStartup();
    void frontWallRebound();
    bool rallyEnded();
    bool playersSection();
    void autoplayMoves();
    void computerMoves();
    bool inCatchWindow(double left, double top) const;
    void showCatchPose(Control pose, double left, double top);
    void throwBall();
    int randomStep(int range);
    void frontAndBackRules();
    void awardPoint();

    // presentation
    void endOfPointCalls();
    void callNewScore();
    void showScores();
    void updateScoreboard();
    void gamePointCall(const std::string& call, const std::string& sideCue);
    void announceWinner(const std::string& sideCue, const std::string& winner);
    std::string announcerText(const std::string& lines);
    void announce();
    void playCue(const std::string& wav);
    void pause(double fifths);

    // control
    void readSettings();
    void recoverSettings();
    void writeSettings();

    Window& w;
    Platform& p;
    bool startupTrapArmed = false;
};
