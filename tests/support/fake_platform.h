// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "interface/platform.h"

// Thrown where the real program would end.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("the game ended the program") {}
};

// A virtual clock that only pumping and the test driver advance, scripted
// random numbers and events, an in-memory working directory, and a record of
// every cue launched.
class FakePlatform : public Platform {
public:
    struct Cue {
        double time;
        std::string wav;
        bool operator==(const Cue&) const = default;
    };

    double clock() override { return now; }
    void randomize() override {}
    double rnd() override;
    void beep() override { ++beeps; }
    void pumpEvents(double deadline) override;
    void launchCue(const std::string& wav) override { cues.push_back({now - start, wav}); }
    void openAddress(const std::string& address) override { addresses.push_back(address); }
    std::string translate(const char* context, const char* english) override;
    std::string prompt(const std::string& message, const std::string& title,
                       const std::string& answer) override;
    using Platform::readFile;
    std::optional<std::string> readFile(const std::string& name, std::size_t mostBytes) override;
    bool writeFile(const std::string& name, const std::string& bytes) override;
    bool nothingAt(const std::string& name) override { return !files.contains(name); }
    std::string localDateTime() override { return dateTime; }
    void report(const std::string& line) override { reports.push_back(line); }
    [[noreturn]] void endProgram() override { throw ProgramEnded(); }

    // Runs `event` when the clock reaches `seconds` after the start, inside
    // whatever wait is running then.
    void at(double seconds, std::function<void()> event);
    // Runs the events due by now; the driver calls it between ticks.
    void deliverDueEvents();
    double elapsed() const { return now - start; }

    static constexpr double start = 1000;
    double now = start;
    std::deque<double> randoms;  // used first; then a fixed-seed generator
    std::mt19937 generator{12345};
    std::multimap<double, std::function<void()>> events;
    std::deque<std::optional<std::string>> answers;  // nullopt: the prompt is cancelled
    std::vector<std::string> promptsShown;
    std::function<void()> whilePrompting;  // runs while the prompt waits for its answer
    // The player's language: English text → the text shown; English where missing.
    std::map<std::string, std::string> translations;
    std::map<std::string, std::string> files;
    bool folderWritable = true;
    std::string dateTime = "2026-05-01T14:03:07+02:00";
    std::vector<Cue> cues;
    std::vector<std::string> addresses;
    std::vector<std::string> reports;  // lines said on stderr
    int beeps = 0;
    long draws = 0;  // random numbers drawn
    int pumps = 0;
};
