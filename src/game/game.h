// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/match_state.h"
#include "rules/court.h"
#include "rules/platform.h"
#include "rules/window.h"
#include "rules/window_events.h"

// The game: the main window's behaviour, and the map of the whole core. Its
// members share the match state and call each other directly, across the
// groups below; each group is one file of src/game. The ones that wait pump
// window events, so a key or a click may run in the middle of a tick.
class Game final : public WindowEvents {
public:
    Game(Window& window, Platform& platform) : w(window), p(platform) {}

    // ---- start_up.cpp: from the window's creation to the first timeout
public:
    // Once, from main(): sets up the first point, reads the settings file (or
    // recovers it) and leaves the game in timeout.
    void startUp();

private:
    // The part of start-up after the settings are in: show, read the flags, first timeout toggle.
    void finishStartup();
    // Raised while the start-up trap is armed; start-up answers it with the
    // settings recovery.
    struct StartupFailure {};
    bool startupTrapArmed = false;

    // ---- start_point.cpp: a point's set-up
public:
    // After every point and at start-up: serve position, speeds, both players placed.
    void startPoint();

private:
    // A random whole number from 0 to range − 1, for every chance in the game.
    int randomStep(int range);

    // ---- speed_rule.cpp: the settings boxes' rules
private:
    // At each point and each timeout toggle: the three speed boxes into the speeds.
    void applySpeedRules();
    // One speed box: its number clamped to its bounds; a bound it crossed is written back.
    void speedRule(Control box, SpeedBounds bounds, double& variable);
    // Exactly "Y" or "y".
    static bool flagRule(const std::string& text);
    // At start-up and each timeout toggle: the talking and autoplay boxes into their flags.
    void readFlags();

    // ---- tick.cpp: the frame tick and the rally rules
public:
    // The tick timer's slot, every 10 ms: runs a tick unless one is running.
    void timerExpired() override;
    // One frame: flight step, front wall and back line, rally tests, drawing, players.
    void tick();

private:
    // Tick phase: the ball moves by its speeds.
    void flightStep();
    // Tick phase: a ball past the front wall or the back line beeps and meets their rules.
    void frontWallAndBackLine();
    // Tick phase: the screen and wood tests; true when they awarded a point.
    bool rallyEnded();
    // Tick phase: the ball shown where it now is.
    void drawBall();
    // From frontWallAndBackLine: the pads at the front wall, a miss at the back line.
    void frontAndBackRules();
    // From frontWallAndBackLine: the ball leaves the front wall at a random height step.
    void frontWallRebound();
    // From the rules: the point against the side on turn, its calls and the next serve.
    void awardPoint();

    // ---- players.cpp: the keys, both players and catching
public:
    // From the window, for every key-down: arrows move player 1, Space swings
    // up, Escape toggles the timeout, End asks to quit.
    void keyDown(Key key) override;

private:
    // Tick phase: both players move and the side on turn may catch; true after a catch.
    bool playersSection();
    // Autoplay: player 1 steps toward the ball.
    void autoplayMoves();
    // The computer steps toward the ball by its speed.
    void computerMoves();
    // Whether the ball is within catching reach of a sprite at left, top.
    bool inCatchWindow(double left, double top) const;
    // The catch pose shown over the catching side's sprite.
    void showCatchPose(Control pose, double left, double top);
    // After a catch: the ball goes back toward the front wall at a random height step.
    void throwBall();

    // ---- timed_pause.cpp: the game's one wait
public:
    // Waits pauseFifths fifths of a second, handling window events meanwhile.
    void timedPause();

private:
    // The same for a given length.
    void pause(double fifths);

    // ---- end_of_point.cpp: between a point and its announcement
private:
    // From awardPoint: the point's cues and waits, the match's end, the scoreboard.
    void endOfPointCalls(const std::string& pointCue);
    // From endOfPointCalls: "Game continues" and the scorer's new number.
    void callNewScore();
    // From endOfPointCalls at 21: the winner's cues and box, then saving and quitting.
    void announceWinner(const std::string& sideCue, const std::string& winner);

    // ---- scoreboard.cpp: the scores and the game-point calls
private:
    // Both scores in their boxes.
    void showScores();
    // After every point that does not end the match: scores with the window
    // raised and activated, then any game-point call.
    void updateScoreboard();
    // The game-point call for one side: its text, and its cues when talking.
    void gamePointCall(const std::string& call, const std::string& sideCue);

    // ---- announce.cpp: the announcer box and the cues
private:
    // "Announcer Says:" above the given lines, in the player's language.
    std::string announcerText(const std::string& lines);
    // Shows the text in the announcer box for eight seconds.
    void announce(const std::string& text);
    // Starts one sound cue when talking is on.
    void playCue(const std::string& wav);

    // ---- settings.cpp: the settings file
private:
    // At start-up: the file's five fields into the five boxes.
    void readSettings();
    // At start-up when the file cannot be read: the default file and boxes.
    void recoverSettings();
    // When the game ends: the five boxes into the file.
    void writeSettings();

    // ---- timeout.cpp: pause and resume
public:
    // Escape or a click on the timeout label: pauses or resumes, taking the edited settings in.
    void toggleTimeout() override;

    // ---- quit.cpp: leaving the game
public:
    // The title bar's close button: saves and quits.
    void windowClosed() override;

private:
    // End: asks whether to quit; any other answer runs one tick at once.
    void askToQuit();
    // Writes the settings file and ends the program.
    [[noreturn]] void saveAndQuit();

    // ---- side_buttons.cpp: DONATE and Instructions
public:
    // DONATE: opens the donation address.
    void donateClicked() override;
    // Instructions: shows or hides the rules picture.
    void instructionsClicked() override;

private:
    // The tests' one way in to the state below (tests/support/game_access.h):
    // only the game changes it.
    friend class GameAccess;
    MatchState m;
    // Ticks running right now; more than one only under a declined quit prompt.
    int tickDepth = 0;

    Window& w;
    Platform& p;
};
