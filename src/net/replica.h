// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "interface/platform.h"
#include "interface/window_events.h"
#include "interface/window_forward.h"
#include "net/match_entry.h"

// The replica made a call the host's game did not make next: the two
// matches would no longer agree.
struct ReplicaDiverged : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The entries stopped coming in the middle of a call: the link is gone.
struct ReplicaCutOff : std::runtime_error {
    ReplicaCutOff() : std::runtime_error("the host's entries stopped coming") {}
};

// The guest's copy of the host's game runs on this window and platform. What
// the host's game took in from outside comes from the host's entries, in
// their order: its events, delivered inside the replica's own waits exactly
// where the host's came, and the answers of the clock, the random numbers,
// the window's queries, the settings file and the quit prompt. What the game
// shows and says goes to the guest's own window and platform, so its texts
// are in the guest's language and its cues the guest's. The replica never
// writes the settings file, opens an address or ends the program: the match's
// end only ends the replica.
class Replica final : public WindowForward, public Platform {
public:
    // `screen` is the guest's window, `local` its platform.
    Replica(Window& screen, Platform& local) : WindowForward(screen), local_(local) {}

    // The guest's copy of the game.
    void attach(WindowEvents& game) { game_ = &game; }
    // Entries as they come from the host.
    void receive(const std::vector<MatchEntry>& entries);
    // Runs a call of the game, startUp at first, with the entries it takes;
    // nothing while another call of the game runs. Throws ReplicaDiverged, or
    // ReplicaCutOff when awaitEntries gives up.
    void run(const std::function<void()>& call);
    // Runs the events received, unless a call of the game runs (its wait takes them).
    void playReceived();
    // The host's game ended its program: the match is over here too.
    bool ended() const { return ended_; }
    // A call of the game runs: the game may not be destroyed now.
    bool running() const { return running_; }
    // Runs when the game waits for an entry not come yet; false when none
    // will come. Unset, the entries received are all there will be.
    std::function<bool()> awaitEntries;

    // Window
    std::string text(Control c) const override;
    bool isVisible(Control c) const override;
    bool timerEnabled() const override;
    // The host's keys are the host's to change.
    void showControls() override {}
    // The host's page, not the guest's.
    void showJoinPage() override {}

    // Platform
    double clock() override;
    void randomize() override {}
    double rnd() override;
    void beep() override { local_.beep(); }
    void pumpEvents(double deadline) override;
    void launchCue(const std::string& wav) override { local_.launchCue(wav); }
    void openAddress(const std::string&) override {}
    std::string translate(const char* context, const char* english) override {
        return local_.translate(context, english);
    }
    std::string prompt(const std::string& message, const std::string& title,
                       const std::string& answer) override;
    using Platform::readFile;
    std::optional<std::string> readFile(const std::string& name, std::size_t mostBytes) override;
    bool writeFile(const std::string& name, const std::string& bytes) override;
    bool nothingAt(const std::string& name) override { return local_.nothingAt(name); }
    std::string localDateTime() override { return local_.localDateTime(); }
    void report(const std::string& line) override { local_.report(line); }
    [[noreturn]] void endProgram() override;

private:
    // The next entry, which must be of this kind.
    MatchEntry next(MatchEntry::Kind kind) const;
    // Delivers the events that come next, up to the entry of kind `end`, which it returns.
    MatchEntry eventsUntil(MatchEntry::Kind end);
    // The next entry, waited for.
    const MatchEntry& front() const;
    void deliver(const MatchEntry& event);

    Platform& local_;
    WindowEvents* game_ = nullptr;
    mutable std::deque<MatchEntry> received_;
    bool running_ = false;  // a call of the game runs
    bool ended_ = false;
};
