// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "interface/platform.h"
#include "interface/window_events.h"
#include "interface/window_forward.h"
#include "net/match_entry.h"

// The host's game is the match. Between it and its window and platform, the
// recorder passes every call on and, while it records, writes down, in order,
// everything the game takes in from outside (MatchEntry): the events it
// receives, at the top or inside a wait, and every answer that comes from the
// world rather than from the game. A replica started from a snapshot taken as
// the recording began, and fed these entries, runs the same match. It stands
// before every game, so that a friend can join one at any time; until then it
// records nothing.
class Recorder final : public WindowForward, public Platform, public WindowEvents {
public:
    Recorder(Window& window, Platform& platform) : WindowForward(window), platform_(platform) {}

    // The game whose events these are.
    void attach(WindowEvents& game) { game_ = &game; }
    // From now on, everything the game takes in is written down; until
    // stopped, when what was not taken is dropped.
    void startRecording() { recording_ = true; }
    void stopRecording() {
        recording_ = false;
        entries_.clear();
    }
    // A call of the game runs: an event it handles, or a wait or the quit prompt inside one.
    bool gameRunning() const { return eventDepth_ > 0; }
    // Runs once, as soon as a call of the game has returned and none runs any more.
    std::function<void()> betweenCalls;
    // The entries recorded since the last call, as bytes.
    std::string takeEntries() { return std::exchange(entries_, {}); }
    // Runs whenever the host is about to wait, on the window, a prompt or
    // the end, with entries recorded: the moment to send them.
    std::function<void()> flush;
    // Runs once the game's last entries have been flushed, before the program
    // ends: the moment to see them delivered.
    std::function<void()> ending;

    // Window
    std::string text(Control c) const override;
    bool isVisible(Control c) const override;
    bool timerEnabled() const override;

    // Platform
    double clock() override;
    void randomize() override { platform_.randomize(); }
    double rnd() override;
    void beep() override { platform_.beep(); }
    void pumpEvents(double deadline) override;
    void launchCue(const std::string& wav) override { platform_.launchCue(wav); }
    void openAddress(const std::string& address) override { platform_.openAddress(address); }
    std::string translate(const char* context, const char* english) override {
        return platform_.translate(context, english);
    }
    std::string prompt(const std::string& message, const std::string& title,
                       const std::string& answer) override;
    using Platform::readFile;
    std::optional<std::string> readFile(const std::string& name, std::size_t mostBytes) override;
    bool writeFile(const std::string& name, const std::string& bytes) override;
    bool nothingAt(const std::string& name) override { return platform_.nothingAt(name); }
    std::string localDateTime() override { return platform_.localDateTime(); }
    void report(const std::string& line) override { platform_.report(line); }
    [[noreturn]] void endProgram() override;

    // WindowEvents
    void keyDown(Key key) override;
    void timerExpired() override;
    void toggleTimeout() override;
    void donateClicked() override;
    void instructionsClicked() override;
    void windowClosed() override;
    void focusLost() override;
    bool bluePlayedByPerson() const override { return game_ && game_->bluePlayedByPerson(); }

private:
    // Only while recording: a game nobody joins builds no entry.
    void add(const MatchEntry& entry) const { appendEntry(entries_, entry); }
    void flushNow() const;
    // An event written down, then handed to the game; the entries go once the top event returns.
    template <class Handle>
    void pass(MatchEntry::Event event, Handle handle, Key key = Key::other);

    Platform& platform_;
    WindowEvents* game_ = nullptr;
    mutable std::string entries_;
    int eventDepth_ = 0;
    bool recording_ = false;
};
