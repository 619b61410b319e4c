// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/replica.h"

#include "files/records_file.h"
#include "files/settings_fields.h"

using Kind = MatchEntry::Kind;
using Event = MatchEntry::Event;

namespace {
// Thrown by the replica's endProgram through the game, caught where the replica delivered the event.
struct MatchEnded {};

// The names are indexed by Kind's numeric value, so their order must follow MatchEntry::Kind's
// enumerators. They appear only in divergence messages.
std::string kindName(Kind kind) {
    static constexpr const char* names[] = {
        "an event",     "the clock", "a random number", "a window text",   "a visibility",    "the timer",
        "the settings", "a wait",    "a wait's end",    "the quit prompt", "a prompt answer", "the end"};
    return names[static_cast<std::size_t>(kind)];
}
}  // namespace

void Replica::receive(const std::vector<MatchEntry>& entries) {
    received_.insert(received_.end(), entries.begin(), entries.end());
}

// Does nothing while a call already runs or after the match ended. The Done guard clears running_
// even when ReplicaDiverged or ReplicaCutOff escapes. Only MatchEnded, thrown by endProgram, is
// caught; it sets ended_, so every later run does nothing.
void Replica::run(const std::function<void()>& call) {
    if (running_ || ended_) return;
    running_ = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};
    try {
        call();
    } catch (const MatchEnded&) {
        ended_ = true;
    }
}

// At the top level each received entry must be an event. A non-event at the front makes next throw
// ReplicaDiverged.
void Replica::playReceived() {
    run([this] {
        while (!received_.empty()) deliver(next(Kind::event));
    });
}

// Calls awaitEntries until an entry is there. With no callback it throws ReplicaDiverged, since
// the received entries are all there will be. A callback returning false throws ReplicaCutOff.
const MatchEntry& Replica::front() const {
    while (received_.empty())
        if (!awaitEntries)
            throw ReplicaDiverged("the host's entries ran out");
        else if (!awaitEntries())
            throw ReplicaCutOff();
    return received_.front();
}

// The entry is copied before pop_front because front returns a reference into the deque. Example:
// the game calls clock while the host's next entry is a random number, so this throws "the replica
// asked for the clock where the host had a random number".
MatchEntry Replica::next(Kind kind) const {
    MatchEntry entry = front();
    if (entry.kind != kind)
        throw ReplicaDiverged("the replica asked for " + kindName(kind) + " where the host had " +
                              kindName(entry.kind));
    received_.pop_front();
    return entry;
}

// Delivers the events at the front one by one, each of which may nest its own waits, until the
// first non-event, which must be of kind end.
MatchEntry Replica::eventsUntil(Kind end) {
    while (front().kind == Kind::event) deliver(next(Kind::event));
    return next(end);
}

// Without a game the event is dropped, though the caller has already consumed its entry.
void Replica::deliver(const MatchEntry& event) {
    if (!game_) return;
    WindowEvents& game = *game_;
    switch (event.event) {
    case Event::keyDown: game.keyDown(event.key); break;
    case Event::timerExpired: game.timerExpired(); break;
    case Event::toggleTimeout: game.toggleTimeout(); break;
    case Event::donateClicked: game.donateClicked(); break;
    case Event::instructionsClicked: game.instructionsClicked(); break;
    case Event::windowClosed: game.windowClosed(); break;
    case Event::focusLost: game.focusLost(); break;
    }
}

// The control must match as well as the kind. A missing text reads as empty.
std::string Replica::text(Control c) const {
    const MatchEntry entry = next(Kind::text);
    if (entry.control != c) throw ReplicaDiverged("the replica read another control's text than the host");
    return entry.text.value_or("");
}

bool Replica::isVisible(Control c) const {
    const MatchEntry entry = next(Kind::visible);
    if (entry.control != c)
        throw ReplicaDiverged("the replica asked another control's visibility than the host");
    return entry.number != 0;
}

bool Replica::timerEnabled() const { return next(Kind::timer).number != 0; }

double Replica::clock() { return next(Kind::clock).number; }

double Replica::rnd() { return next(Kind::random).number; }

// The deadline must equal the host's recorded one exactly.
void Replica::pumpEvents(double deadline) {
    if (next(Kind::pumpStart).number != deadline)
        throw ReplicaDiverged("the replica waited until another time than the host");
    eventsUntil(Kind::pumpEnd);
}

// Nothing is shown on the guest. The answer is the host player's, taken from promptEnd after any
// events delivered while the prompt was open, and the arguments are ignored.
std::string Replica::prompt(const std::string&, const std::string&, const std::string&) {
    next(Kind::promptStart);
    return eventsUntil(Kind::promptEnd).text.value_or("");
}

// Only the settings file comes from the entries; every other file is read from the guest's own
// platform.
std::optional<std::string> Replica::readFile(const std::string& name, std::size_t mostBytes) {
    if (name == settingsFileName) return next(Kind::settings).text;
    return local_.readFile(name, mostBytes);
}

// The settings are the host's, kept in the host's file alone. The match's
// record is the guest's own: it played blue against the host, on another computer.
bool Replica::writeFile(const std::string& name, const std::string& bytes) {
    // A write to the settings file reports success without writing anything.
    if (name == recordsFileName) return local_.writeFile(name, withLastRecordFromAfar(bytes, true));
    return name == settingsFileName || local_.writeFile(name, bytes);
}

// Consumes the ended entry, then unwinds through the game to run, which sets ended_.
void Replica::endProgram() {
    next(Kind::ended);
    throw MatchEnded{};
}
