// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Everything else the game needs from outside: time, chance, sound, files,
// the desktop. The Qt build and the tests each provide one.
class Platform {
public:
    virtual ~Platform() = default;

    // Monotonic seconds; only differences matter.
    virtual double clock() = 0;
    // Seeds the random generator from the clock.
    virtual void randomize() = 0;
    // Uniform in [0, 1).
    virtual double rnd() = 0;
    virtual void beep() = 0;

    // Waits until an event arrives or the clock reaches the deadline, handles
    // every pending event (keys, clicks, painting) and returns. Never spins.
    virtual void pumpEvents(double deadline) = 0;

    // Starts the sound player on one wave file of the working directory and
    // forgets it.
    virtual void launchCue(const std::string& wav) = 0;
    virtual void openAddress(const std::string& address) = 0;

    // The English text in the player's language, or as it is where it has no
    // translation. Called with literals only, so that lupdate finds every text.
    virtual std::string translate(const char* context, const char* english) = 0;

    // A modal text prompt; the empty text when cancelled.
    virtual std::string prompt(const std::string& message, const std::string& title,
                               const std::string& answer) = 0;

    // Files of the working directory, as bytes. Reading gives nothing for
    // what is not a small regular file that opens at once; writing replaces
    // the whole file or, when it fails, leaves it as it was; where only the
    // file and not its folder may be written, it is written in place.
    // Five short settings fields need far less than the bound; a longer file
    // is no settings file.
    static constexpr std::size_t mostFileBytes = 4096;
    std::optional<std::string> readFile(const std::string& name) { return readFile(name, mostFileBytes); }
    // The same checks, for a file that may hold up to mostBytes.
    virtual std::optional<std::string> readFile(const std::string& name, std::size_t mostBytes) = 0;
    virtual bool writeFile(const std::string& name, const std::string& bytes) = 0;
    // Nothing at all at the name: a file that cannot be read is not lost by writing it anew.
    virtual bool nothingAt(const std::string& name) = 0;

    // The local date and time, ISO 8601 with its offset: "2026-05-01T14:03:07+02:00".
    virtual std::string localDateTime() = 0;

    // Says one line on stderr, for whoever started the game.
    virtual void report(const std::string& line) = 0;

    // Ends the program at once: no further event, tick or pause runs.
    [[noreturn]] virtual void endProgram() = 0;
};
