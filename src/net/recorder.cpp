// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/recorder.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include "files/records_file.h"
#include "files/settings_fields.h"

using Kind = MatchEntry::Kind;
using Event = MatchEntry::Event;

// Each window query is forwarded first and its real answer recorded, so the replica returns the
// host's value and not its own window's.
std::string Recorder::text(Control c) const {
    std::string answer = target_.text(c);
    if (recording_) add({.kind = Kind::text, .control = c, .text = answer});
    return answer;
}

bool Recorder::isVisible(Control c) const {
    const bool answer = target_.isVisible(c);
    if (recording_) add({.kind = Kind::visible, .control = c, .number = answer ? 1.0 : 0.0});
    return answer;
}

bool Recorder::timerEnabled() const {
    const bool answer = target_.timerEnabled();
    if (recording_) add({.kind = Kind::timer, .number = answer ? 1.0 : 0.0});
    return answer;
}

// Clock and random answers are recorded as the same doubles the game receives.
double Recorder::clock() {
    const double answer = platform_.clock();
    if (recording_) add({.kind = Kind::clock, .number = answer});
    return answer;
}

double Recorder::rnd() {
    const double answer = platform_.rnd();
    if (recording_) add({.kind = Kind::random, .number = answer});
    return answer;
}

// The deadline goes into pumpStart. Events that arrive during the wait go through pass and are
// recorded between pumpStart and pumpEnd. Pending entries are flushed before the host waits.
void Recorder::pumpEvents(double deadline) {
    if (recording_) add({.kind = Kind::pumpStart, .number = deadline});
    flushNow();
    platform_.pumpEvents(deadline);
    if (recording_) add({.kind = Kind::pumpEnd});
}

// The prompt's answer goes into promptEnd, after any events recorded while it was open. The
// message, title and default are not recorded.
std::string Recorder::prompt(const std::string& message, const std::string& title,
                             const std::string& answer) {
    if (recording_) add({.kind = Kind::promptStart});
    flushNow();
    std::string given = platform_.prompt(message, title, answer);
    if (recording_) add({.kind = Kind::promptEnd, .text = given});
    return given;
}

// Only the settings come from the host's folder; the records a replica keeps are its own player's.
std::optional<std::string> Recorder::readFile(const std::string& name, std::size_t mostBytes) {
    auto bytes = platform_.readFile(name, mostBytes);
    if (recording_ && name == settingsFileName) add({.kind = Kind::settings, .text = bytes});
    return bytes;
}

// While it records, a friend on another computer plays blue: the match's record says so.
bool Recorder::writeFile(const std::string& name, const std::string& bytes) {
    // Only while recording is the records file rewritten with withLastRecordFromAfar(bytes,
    // false). Otherwise the bytes are written unchanged.
    if (recording_ && name == recordsFileName)
        return platform_.writeFile(name, withLastRecordFromAfar(bytes, false));
    return platform_.writeFile(name, bytes);
}

// The order matters: the ended entry is recorded, then flushed, then ending runs to see it
// delivered, and only then does the platform end the program. abort keeps the noreturn promise
// should the platform return.
void Recorder::endProgram() {
    if (recording_) add({.kind = Kind::ended});
    flushNow();
    if (ending) ending();
    platform_.endProgram();
    std::abort();  // endProgram does not return
}

// Does nothing without a flush callback or with no pending entries.
void Recorder::flushNow() const {
    if (flush && !entries_.empty()) flush();
}

// eventDepth_ counts nested calls, since an event can arrive inside a wait of an event already
// running. Only when the outermost call returns and the depth is back to 0 are entries flushed and
// betweenCalls run. std::exchange clears betweenCalls before the call, so it runs once and may
// install a new one.
template <class Handle>
void Recorder::pass(Event event, Handle handle, Key key) {
    // With no game attached, the event is dropped and not recorded.
    if (!game_) return;
    if (recording_) add({.event = event, .key = key});
    {
        // The destructor decrements the depth even if the handler leaves by an exception.
        struct Inside {
            int& depth;
            explicit Inside(int& d) : depth(++d) {}
            ~Inside() { --depth; }
        } inside(eventDepth_);
        std::invoke(handle, *game_);
    }
    if (eventDepth_ > 0) return;
    flushNow();
    if (betweenCalls) std::exchange(betweenCalls, nullptr)();
}

// Only keyDown carries a real key. The other events use pass's default, Key::other.
void Recorder::keyDown(Key key) {
    pass(
        Event::keyDown, [key](WindowEvents& game) { game.keyDown(key); }, key);
}
void Recorder::timerExpired() { pass(Event::timerExpired, &WindowEvents::timerExpired); }
void Recorder::toggleTimeout() { pass(Event::toggleTimeout, &WindowEvents::toggleTimeout); }
void Recorder::donateClicked() { pass(Event::donateClicked, &WindowEvents::donateClicked); }
void Recorder::instructionsClicked() { pass(Event::instructionsClicked, &WindowEvents::instructionsClicked); }
void Recorder::windowClosed() { pass(Event::windowClosed, &WindowEvents::windowClosed); }
void Recorder::focusLost() { pass(Event::focusLost, &WindowEvents::focusLost); }
