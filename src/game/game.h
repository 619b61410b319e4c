// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "constants/court.h"
#include "files/settings_table.h"
#include "game/match_state.h"
#include "interface/platform.h"
#include "interface/window.h"
#include "interface/window_events.h"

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
    // From startUp, once the boxes hold their settings: the window shown, the flags read, the timer on.
    void showForPlay();

    // ---- show_state.cpp: the window drawn again
public:
    // After the window showed a friend's match on another computer: every
    // control shows this game's own state again.
    void showState();
    // A friend's match on another computer joined as it stands between two
    // calls of the host's game: this game, its replica, takes the host's state
    // over the host's window and draws what it names in its own language.
    void startFrom(const MatchState& state);
    // The match as it stands, for a friend's replica to start from.
    const MatchState& state() const { return m; }

private:
    // The scores, both sides, the ball and the timeout caption, from the state.
    void showMatch();

    // ---- start_point.cpp: a point's set-up
public:
    // After every point and at start-up: serve position, speeds, both players placed.
    void startPoint();

private:
    // A random whole number from 0 to range − 1, for every chance in the game.
    int randomStep(int range);

    // ---- speed_rule.cpp: the settings boxes' rules
private:
    // A speed box, its bounds and the speed it sets.
    struct SpeedBox {
        Control box;
        SpeedBounds bounds;
        double& speed;
    };
    // The three speed boxes, in the order their rules run.
    std::array<SpeedBox, 3> speedBoxes();
    // At each point and each timeout toggle: the three speed boxes into the speeds.
    void applySpeedRules();
    // At start-up: the file's speeds into play; false at the first box that holds no number.
    [[nodiscard]] bool applyFileSpeeds();
    // One speed box: its number clamped to its bounds, a bound it crossed written back; false for no number.
    [[nodiscard]] bool speedRule(const SpeedBox& box);
    // Exactly "Y" or "y": a flag's box that is on, a quit prompt's answer that quits.
    static bool saysYes(const std::string& text);
    // At start-up and each timeout toggle: the talking and autoplay boxes into their flags.
    void readFlags();

    // ---- tick.cpp: the frame tick and the rally rules
public:
    // The tick timer's slot, every tickPeriod (constants/tick_period.h): runs a tick unless one is running
    // or the quit prompt is open.
    void timerExpired() override;
    // One frame: flight step, front wall and back line, rally tests, drawing, players.
    void tick();

private:
    // How a rally ended: the side that lost the point and the announcer's words for it.
    struct LostPoint {
        Side loser;
        std::string how;
    };
    // Tick phase: the ball moves by its speeds.
    void flightStep();
    // Tick phase: a ball past the front wall or the back line beeps and meets their rules.
    std::optional<LostPoint> frontWallOrBackLine();
    // Tick phase: the screen and wood tests.
    std::optional<LostPoint> screenOrWood();
    // Tick phase: the ball shown where it now is.
    void drawBall();
    // At the front wall: a pad hit loses the point, else the ball rebounds and the turn passes.
    std::optional<LostPoint> padHitOrRebound();
    // Behind the back line: the side on turn loses the point once the ball is past it.
    std::optional<LostPoint> missedBall();
    // From padHitOrRebound: the ball leaves the front wall at a random height step.
    void frontWallRebound();
    // From tick, the one place a point is scored: its calls, its announcement, the winner's serve.
    void awardPoint(const LostPoint& lost);

    // ---- players.cpp: the keys, both players and catching
public:
    // From the window, for every key-down: arrows move player 1, Space swings
    // up, Escape toggles the timeout, End asks to quit, F3 shows the records; a
    // second person's keys move blue, F2 in timeout hands blue over, F4 in
    // timeout shows the controls page and F5 the page to join a friend's game.
    void keyDown(Key key) override;
    // How far a person's player steps at a key: a guest shows its own steps
    // before its host's game has taken them.
    double playerSpeed() const { return m.playerSpeed; }

private:
    // One side's key: its player steps by the player speed within the court, or readies its throw.
    void steer(Side side, Key key);
    // Tick phase: both players move and the side on turn may catch; true after a catch.
    bool playersSection();
    // One side's part of it: its player moves and shows, and catches when on turn; true after a catch.
    bool playerSection(Side side);
    // Autoplay: the side's player steps toward the ball.
    void autoplayMoves(SideState& side);
    // The computer: the side's player steps toward the ball by its speed.
    void computerMoves(SideState& side);
    // Whether a side's throw goes up: its person's choice or autoplay's draw, or the computer's chance.
    bool throwsUp(Side side);
    // Whether the ball is within catching reach of a sprite at left, top.
    bool inCatchWindow(double left, double top) const;
    // The catch pose shown over the catching side's sprite.
    void showCatchPose(Control pose, double left, double top);
    // After a catch: the ball goes back toward the front wall at a random height step.
    void throwBall();

    // ---- who_plays.cpp: who plays each side
public:
    // Red: a person, or autoplay as its box says; blue: the computer, or a second person after F2.
    // Here, so that every players' section reads it without a call.
    Player whoPlays(Side side) const { return m.side(side).player; }
    // Whether a person plays blue now: the window, its pads and its screen reader ask.
    bool bluePlayedByPerson() const override;

private:
    // F2 in timeout: blue to a second person, or back to the computer.
    void handOverBlue();

    // ---- side_names.cpp: what each side is called
private:
    // A side's texts and cues, in the player's language.
    struct SideNames {
        std::string scoreLabel, point, gamePoint, winner, pointCue, sideCue;
    };
    // Player 1 on red; on blue the computer, or player 2 while a person plays it.
    SideNames sideNames(Side side);

    // ---- timed_pause.cpp: the game's one wait
public:
    // Waits this many fifths of a second (waits.h), handling window events meanwhile.
    void timedPause(double fifths);

private:
    // Both sides' catch poses out of sight: at start-up and as every wait ends.
    void hideCatchPoses();

    // ---- end_of_point.cpp: between a point and its announcement
private:
    // From awardPoint: the point's cues and waits, the match's end, the scoreboard.
    void endOfPointCalls(Side pointWinner);
    // From endOfPointCalls at 21: the final score, the winner's cues and box, then saving and quitting.
    [[noreturn]] void announceWinner(Side winner);
    // From endOfPointCalls: "Game continues" when the point's loser stood at the game point, then the new
    // score.
    void callNewScore();

    // ---- scoreboard.cpp: the scores and the game-point calls
private:
    // Both scores in their boxes.
    void showScores();
    // After every point that does not end the match: scores with the window
    // raised and activated, then any game-point call.
    void updateScoreboard();
    // The game-point call for one side: its text, and its cues when talking.
    void gamePointCall(Side side);

    // ---- announce.cpp: the announcer box and the cues
private:
    // "Announcer Says:" above the given lines, in the player's language.
    std::string announcerText(const std::string& lines);
    // Shows the text in the announcer box for its wait (waits::announcement).
    void announce(const std::string& text);
    // Starts one sound cue when talking is on.
    void playCue(const std::string& wav);

    // ---- settings.cpp: the settings file
private:
    // At start-up: the file's five fields into the five boxes; false when the file cannot be read.
    [[nodiscard]] bool readSettings();
    // At start-up when the file cannot be read: the default file and boxes.
    void recoverSettings();
    // When the game ends: the five boxes into the file.
    void writeSettings();

    // ---- records.cpp: the match records
private:
    // At the match's end, once: the match's line added to the records file.
    void recordMatch();
    // F3: shows the records' first page where the rules show, read afresh,
    // then their next page, and after the last one hides them.
    void toggleRecords();
    // The pages the records picture shows, in the player's language.
    std::vector<std::string> recordsPages();

    // ---- timeout.cpp: pause and resume
public:
    // Escape or a click on the timeout label: pauses or resumes, taking the edited settings in.
    void toggleTimeout() override;

private:
    // Whether a pause brings the window to the front: the player's own toggle does, a look-away does not.
    enum class Front { raise, leave };
    // Into timeout or back to play: caption, focus, the intro at the first resume, the timer.
    void enterOrLeaveTimeout(Front front = Front::raise);

    // ---- look_away.cpp: the pause when the player turns to another program
public:
    // From the window: into timeout now, or as the running wait ends, while someone plays.
    void focusLost() override;

private:
    // Whether a person plays either side.
    bool someonePlays() const;
    // At the end of every wait: the timeout a look-away during it asked for.
    void timeoutAfterWait();
    // The timeout toggle's pause, with the window left where it is.
    void pauseForLookAway();

    // ---- quit.cpp: leaving the game
public:
    // The title bar's close button: saves and quits.
    void windowClosed() override;

private:
    // End: asks whether to quit, play held still meanwhile; any other answer runs one tick at once.
    void askToQuit();
    // Writes the settings file and ends the program.
    [[noreturn]] void saveAndQuit();

    // ---- side_buttons.cpp: DONATE and Instructions
public:
    // DONATE: opens the donation address.
    void donateClicked() override;
    // Instructions: shows or hides the rules picture; showing it hides the records.
    void instructionsClicked() override;

private:
    // The tests' one way in to the state below (tests/support/game_access.h):
    // only the game changes it.
    friend class GameAccess;
    MatchState m;
    // Ticks running right now; more than one only under a declined quit prompt.
    int tickDepth = 0;
    // While the quit prompt waits for its answer the tick timer runs no tick.
    bool quitPromptOpen = false;
    // Waits running right now; more than one when a wait starts inside another.
    int waitDepth = 0;

    Window& w;
    Platform& p;
};
