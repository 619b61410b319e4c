// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/controls.h"
#include "interface/key.h"

// One thing the host's game took in from outside, in the order it took them:
// what a replica of the game needs to run the same match.
struct MatchEntry {
    enum class Kind : std::uint8_t {
        event,        // a window event the game received: `event`, and `key` for a key
        clock,        // Platform::clock's answer: `number`
        random,       // Platform::rnd's answer: `number`
        text,         // Window::text's answer for `control`: `text`
        visible,      // Window::isVisible's answer for `control`: `number` 0 or 1
        timer,        // Window::timerEnabled's answer: `number` 0 or 1
        settings,     // the settings file as read: `text`, none when it could not be
        pumpStart,    // a wait began pumping events until the deadline `number`
        pumpEnd,      // that pump returned
        promptStart,  // the quit prompt opened
        promptEnd,    // and was answered `text`
        ended,        // the game ended its program
    };
    enum class Event : std::uint8_t {
        keyDown,
        timerExpired,
        toggleTimeout,
        donateClicked,
        instructionsClicked,
        windowClosed,
        focusLost,
    };

    Kind kind = Kind::event;
    Event event = Event::keyDown;
    Key key = Key::other;
    Control control = Control::ball;
    double number = 0;
    std::optional<std::string> text{};

    bool operator==(const MatchEntry&) const = default;
};

// Entries one after another, as bytes.
void appendEntry(std::string& bytes, const MatchEntry& entry);
// Every entry of `bytes`; nothing at all when any of them is malformed.
std::optional<std::vector<MatchEntry>> readEntries(std::string_view bytes);
