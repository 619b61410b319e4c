// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/recorder.h"

#include <cstdlib>
#include <utility>

#include "files/records_file.h"
#include "files/settings_fields.h"

using Kind = MatchEntry::Kind;
using Event = MatchEntry::Event;

std::string Recorder::text(Control c) const {
    std::string answer = window_.text(c);
    add({.kind = Kind::text, .control = c, .text = answer});
    return answer;
}

bool Recorder::isVisible(Control c) const {
    const bool answer = window_.isVisible(c);
    add({.kind = Kind::visible, .control = c, .number = answer ? 1.0 : 0.0});
    return answer;
}

bool Recorder::timerEnabled() const {
    const bool answer = window_.timerEnabled();
    add({.kind = Kind::timer, .number = answer ? 1.0 : 0.0});
    return answer;
}

double Recorder::clock() {
    const double answer = platform_.clock();
    add({.kind = Kind::clock, .number = answer});
    return answer;
}

double Recorder::rnd() {
    const double answer = platform_.rnd();
    add({.kind = Kind::random, .number = answer});
    return answer;
}

void Recorder::pumpEvents(double deadline) {
    add({.kind = Kind::pumpStart, .number = deadline});
    flushNow();
    platform_.pumpEvents(deadline);
    add({.kind = Kind::pumpEnd});
}

std::string Recorder::prompt(const std::string& message, const std::string& title,
                             const std::string& answer) {
    add({.kind = Kind::promptStart});
    flushNow();
    std::string given = platform_.prompt(message, title, answer);
    add({.kind = Kind::promptEnd, .text = given});
    return given;
}

// Only the settings come from the host's folder; the records a replica keeps are its own player's.
std::optional<std::string> Recorder::readFile(const std::string& name, std::size_t mostBytes) {
    auto bytes = platform_.readFile(name, mostBytes);
    if (name == settingsFileName) add({.kind = Kind::settings, .text = bytes});
    return bytes;
}

// While it records, a friend on another computer plays blue: the match's record says so.
bool Recorder::writeFile(const std::string& name, const std::string& bytes) {
    if (recording_ && name == recordsFileName)
        return platform_.writeFile(name, withLastRecordFromAfar(bytes, false));
    return platform_.writeFile(name, bytes);
}

void Recorder::endProgram() {
    add({.kind = Kind::ended});
    flushNow();
    if (ending) ending();
    platform_.endProgram();
    std::abort();  // endProgram does not return
}

void Recorder::flushNow() const {
    if (flush && !entries_.empty()) flush();
}

void Recorder::pass(const MatchEntry& event, const std::function<void(WindowEvents&)>& handle) {
    if (!game_) return;
    add(event);
    {
        struct Inside {
            int& depth;
            explicit Inside(int& d) : depth(++d) {}
            ~Inside() { --depth; }
        } inside(eventDepth_);
        handle(*game_);
    }
    if (eventDepth_ > 0) return;
    flushNow();
    if (betweenCalls) std::exchange(betweenCalls, nullptr)();
}

namespace {
MatchEntry eventEntry(Event event, Key key = Key::other) { return {.event = event, .key = key}; }
}  // namespace

void Recorder::keyDown(Key key) {
    pass(eventEntry(Event::keyDown, key), [key](WindowEvents& game) { game.keyDown(key); });
}
void Recorder::timerExpired() { pass(eventEntry(Event::timerExpired), &WindowEvents::timerExpired); }
void Recorder::toggleTimeout() { pass(eventEntry(Event::toggleTimeout), &WindowEvents::toggleTimeout); }
void Recorder::donateClicked() { pass(eventEntry(Event::donateClicked), &WindowEvents::donateClicked); }
void Recorder::instructionsClicked() {
    pass(eventEntry(Event::instructionsClicked), &WindowEvents::instructionsClicked);
}
void Recorder::windowClosed() { pass(eventEntry(Event::windowClosed), &WindowEvents::windowClosed); }
void Recorder::focusLost() { pass(eventEntry(Event::focusLost), &WindowEvents::focusLost); }
