// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "files/match_record.h"
#include "files/records_file.h"
#include "files/settings_fields.h"
#include "game_rig.h"
#include "net/recorder.h"
#include "net/replica.h"
#include "net/snapshot.h"

namespace {

// The host's game behind its recorder, and the guest's replica of it, each on
// its own fake window and platform. The host plays first; its entries then
// feed the replica, as the link would, in the pieces the host sent them in.
struct HostAndGuest {
    FakeWindow hostWindow;
    FakePlatform hostPlatform;
    Recorder recorder{hostWindow, hostPlatform};
    Game host{recorder, recorder};
    std::vector<std::string> sent;  // what the host flushed, piece by piece

    FakeWindow guestWindow;
    FakePlatform guestPlatform;
    Replica replica{guestWindow, guestPlatform};
    Game guest{replica, replica};

    static constexpr char guestSettings[] = "N,200,20,150,N\r\n";

    HostAndGuest() {
        recorder.attach(host);
        recorder.flush = [this] { sent.push_back(recorder.takeEntries()); };
        // From start-up, unless a test lets the guest join later.
        recorder.startRecording();
        replica.attach(guest);
        guestPlatform.files[settingsFileName] = guestSettings;
    }

    // The tick timer's expiries through the recorder, as the host's window sends them.
    void playHostToTheEnd() {
        try {
            for (int i = 0; i < 10'000'000; ++i) {
                hostPlatform.now += GameRig::tickSeconds;
                hostPlatform.deliverDueEvents();
                if (hostWindow.timerEnabled()) recorder.timerExpired();
            }
        } catch (const ProgramEnded&) {
            return;
        }
        FAIL() << "the host's match did not end";
    }

    // Each piece as the link brings it: while a call of the replica waits
    // for the next entry, or between them; `start` is the replica's first call.
    void replayOnGuest(const std::function<void()>& start) {
        std::size_t arrived = 0;
        const auto arrive = [this, &arrived] {
            const auto entries = readEntries(sent.at(arrived++));
            if (!entries) throw std::runtime_error("the host sent malformed entries");
            replica.receive(*entries);
        };
        replica.awaitEntries = [this, &arrived, &arrive] {
            if (arrived == sent.size()) return false;
            arrive();
            return true;
        };
        replica.run(start);
        while (arrived < sent.size()) {
            arrive();
            replica.playReceived();
        }
    }
    void replayOnGuest() {
        replayOnGuest([this] { guest.startUp(); });
    }
};

// The keys of both sides, timeouts, the quit prompt and clicks, at random
// times, many of them inside the catch pauses and the announcer's waits.
void scheduleStorm(HostAndGuest& both, unsigned seed) {
    std::mt19937 random(seed);
    const Key keys[] = {Key::left,    Key::up,        Key::right,    Key::down,
                        Key::throwUp, Key::other,     Key::records,  Key::blueLeft,
                        Key::blueUp,  Key::blueRight, Key::blueDown, Key::blueThrowUp};
    Recorder& r = both.recorder;
    for (double t = 1; t < 2000; t += std::uniform_real_distribution<double>(0.05, 0.6)(random)) {
        const int pick = std::uniform_int_distribution<int>(0, 199)(random);
        if (pick == 0) {
            // A timeout, the join page, the second person's hand-over and back, and play again.
            both.hostPlatform.at(t, [&r] { r.keyDown(Key::timeout); });
            both.hostPlatform.at(t + 0.3, [&r] { r.keyDown(Key::joinFriend); });
            both.hostPlatform.at(t + 0.5, [&r] { r.keyDown(Key::handOverBlue); });
            both.hostPlatform.at(t + 0.7, [&r] { r.keyDown(Key::handOverBlue); });
            both.hostPlatform.at(t + 1, [&r] { r.keyDown(Key::timeout); });
            t += 1;
        } else if (pick == 1) {
            both.hostPlatform.answers.push_back("N");
            both.hostPlatform.at(t, [&r] { r.keyDown(Key::quit); });
        } else if (pick == 2) {
            both.hostPlatform.at(t, [&r] { r.instructionsClicked(); });
        } else if (pick == 3) {
            both.hostPlatform.at(t, [&r] { r.focusLost(); });
            both.hostPlatform.at(t + 1, [&r] { r.toggleTimeout(); });
            t += 1;
        } else {
            const Key key = keys[std::size(keys) * std::size_t(pick) / 200];
            both.hostPlatform.at(t, [&r, key] { r.keyDown(key); });
        }
    }
}

void expectSameWindow(const FakeWindow& host, const FakeWindow& guest) {
    for (int i = 0; i < controlCount; ++i) {
        const auto& h = host.controls[std::size_t(i)];
        const auto& g = guest.controls[std::size_t(i)];
        EXPECT_EQ(g.text, h.text) << "control " << i;
        EXPECT_EQ(g.visible, h.visible) << "control " << i;
        EXPECT_EQ(g.left, h.left) << "control " << i;
        EXPECT_EQ(g.top, h.top) << "control " << i;
        EXPECT_EQ(g.moves, h.moves) << "control " << i;
    }
    EXPECT_EQ(guest.focus, host.focus);
    EXPECT_EQ(guest.timer, host.timer);
    EXPECT_EQ(guest.announcements, host.announcements);
    EXPECT_EQ(guest.activations, host.activations);
}

std::vector<std::string> wavs(const std::vector<FakePlatform::Cue>& cues) {
    std::vector<std::string> names;
    for (const auto& cue : cues) names.push_back(cue.wav);
    return names;
}

// Each machine records the match from its own player's side, red, against
// a person on another computer.
void expectOneMatchFromEachSide(FakePlatform& host, FakePlatform& guest) {
    const auto hostRecords = readRecords(host.files[recordsFileName]);
    const auto guestRecords = readRecords(guest.files[recordsFileName]);
    ASSERT_EQ(hostRecords.size(), 1u);
    ASSERT_EQ(guestRecords.size(), 1u);
    MatchRecord swapped = guestRecords[0];
    std::swap(swapped.redPoints, swapped.bluePoints);
    EXPECT_TRUE(hostRecords[0].afar);
    EXPECT_EQ(swapped, hostRecords[0]);
}

TEST(Replica, PlaysTheHostsWholeMatchThroughAKeyStormAndDeclinedQuitPrompts) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        HostAndGuest both;
        both.hostPlatform.files[settingsFileName] = "Y,150,10,100,Y\r\n";
        both.hostPlatform.whilePrompting = [&both] { both.recorder.timerExpired(); };
        both.host.startUp();
        both.recorder.keyDown(Key::timeout);
        scheduleStorm(both, seed);
        both.playHostToTheEnd();
        ASSERT_FALSE(both.hostPlatform.promptsShown.empty());
        ASSERT_NO_THROW(both.replayOnGuest());

        EXPECT_TRUE(both.replica.ended());
        expectSameWindow(both.hostWindow, both.guestWindow);
        EXPECT_EQ(wavs(both.guestPlatform.cues), wavs(both.hostPlatform.cues));
        EXPECT_EQ(both.guestPlatform.beeps, both.hostPlatform.beeps);
        expectOneMatchFromEachSide(both.hostPlatform, both.guestPlatform);
        // The host's settings, prompt and address stay on the host.
        EXPECT_EQ(both.guestPlatform.files[settingsFileName], HostAndGuest::guestSettings);
        EXPECT_TRUE(both.guestPlatform.promptsShown.empty());
        EXPECT_TRUE(both.guestPlatform.addresses.empty());
        // The host's join page shows on the host's screen alone.
        EXPECT_GT(both.hostWindow.joinPages, 0);
        EXPECT_EQ(both.guestWindow.joinPages, 0);
    }
}

// The guest's own game waits behind the replica on the same window and, when
// the match is over, shows itself again as it was, down to its settings.
TEST(Replica, TheGuestsOwnGameShowsItselfAgainAfterTheMatch) {
    HostAndGuest both;
    Game own{both.guestWindow, both.guestPlatform};
    own.startUp();
    const FakeWindow before = both.guestWindow;
    both.hostPlatform.files[settingsFileName] = "Y,150,10,100,Y\r\n";
    both.host.startUp();
    both.recorder.keyDown(Key::timeout);
    scheduleStorm(both, 4);
    both.playHostToTheEnd();
    both.replayOnGuest();
    ASSERT_TRUE(both.replica.ended());

    own.showState();
    for (int i = 0; i < controlCount; ++i) {
        const auto& was = before.controls[std::size_t(i)];
        const auto& now = both.guestWindow.controls[std::size_t(i)];
        EXPECT_EQ(now.visible, was.visible) << "control " << i;
        // What a hidden control holds is never seen; the ball shows where the state has it.
        if (!was.visible || i == int(Control::ball)) continue;
        EXPECT_EQ(now.text, was.text) << "control " << i;
        EXPECT_EQ(now.left, was.left) << "control " << i;
        EXPECT_EQ(now.top, was.top) << "control " << i;
    }
    EXPECT_EQ(both.guestWindow.timer, before.timer);
    const MatchState& state = GameAccess::state(own);
    EXPECT_EQ(both.guestWindow.at(Control::ball).left, state.ballX);
    EXPECT_EQ(both.guestWindow.at(Control::ball).top, state.ballY);
    EXPECT_THROW(own.windowClosed(), ProgramEnded);
    EXPECT_EQ(both.guestPlatform.files[settingsFileName], HostAndGuest::guestSettings);
}

// The friend joins mid-match, on a window that showed its own game: the
// host, alone until then, records from a snapshot taken as soon as no call
// of its game runs, and the replica started from it plays the rest as the host.
TEST(Replica, StartedFromASnapshotMidMatchPlaysTheRestAsTheHost) {
    for (const unsigned seed : {5u, 6u}) {
        HostAndGuest both;
        both.recorder.stopRecording();
        Game own{both.guestWindow, both.guestPlatform};
        own.startUp();
        both.hostPlatform.files[settingsFileName] = "Y,150,10,100,Y\r\n";
        both.hostPlatform.whilePrompting = [&both] { both.recorder.timerExpired(); };
        both.host.startUp();
        both.recorder.keyDown(Key::timeout);
        scheduleStorm(both, seed);
        packet::Snapshot snapshot;
        FakeWindow hostThen;
        std::size_t cuesThen = 0;
        int beepsThen = 0;
        both.hostPlatform.at(400, [&] {
            both.recorder.betweenCalls = [&] {
                ASSERT_FALSE(both.recorder.gameRunning());
                snapshot = snapshotOf(both.host.state(), both.hostWindow);
                hostThen = both.hostWindow;
                cuesThen = both.hostPlatform.cues.size();
                beepsThen = both.hostPlatform.beeps;
                both.recorder.startRecording();
            };
        });
        both.playHostToTheEnd();
        ASSERT_TRUE(snapshot.match.resumedOnce) << "no snapshot was taken";
        ASSERT_LT(snapshot.match.side(Side::red).points + snapshot.match.side(Side::blue).points, 30);
        // The guest's window as the snapshot leaves it.
        const packet::Snapshot travelled =
            std::get<packet::Snapshot>(*packet::read(packet::bytesOf(snapshot)));
        showSnapshot(travelled, both.guestWindow);
        both.guestWindow.announcements.clear();
        const FakeWindow guestThen = both.guestWindow;
        ASSERT_NO_THROW(both.replayOnGuest([&] { both.guest.startFrom(travelled.match); })) << seed;

        EXPECT_TRUE(both.replica.ended());
        const FakeWindow &host = both.hostWindow, &guest = both.guestWindow;
        for (int i = 0; i < controlCount; ++i) {
            const auto& h = host.controls[std::size_t(i)];
            const auto& g = guest.controls[std::size_t(i)];
            EXPECT_EQ(g.text, h.text) << "control " << i;
            EXPECT_EQ(g.visible, h.visible) << "control " << i;
            // The guest's game drew its sprites and ball as it started: one move more.
            const auto moved = [i](const FakeWindow& now, const FakeWindow& then) {
                return now.controls[std::size_t(i)].moves - then.controls[std::size_t(i)].moves;
            };
            EXPECT_LE(moved(guest, guestThen) - moved(host, hostThen), 1) << "control " << i;
            EXPECT_GE(moved(guest, guestThen), moved(host, hostThen)) << "control " << i;
            if (!h.visible) continue;
            EXPECT_EQ(g.left, h.left) << "control " << i;
            EXPECT_EQ(g.top, h.top) << "control " << i;
        }
        EXPECT_EQ(guest.focus, host.focus);
        EXPECT_EQ(guest.timer, host.timer);
        EXPECT_EQ(guest.announcements,
                  std::vector(host.announcements.begin() + std::ptrdiff_t(hostThen.announcements.size()),
                              host.announcements.end()));
        EXPECT_EQ(guest.activations - guestThen.activations, host.activations - hostThen.activations);
        const auto hostCues = wavs(both.hostPlatform.cues);
        EXPECT_EQ(wavs(both.guestPlatform.cues),
                  std::vector(hostCues.begin() + std::ptrdiff_t(cuesThen), hostCues.end()));
        EXPECT_EQ(both.guestPlatform.beeps, both.hostPlatform.beeps - beepsThen);
        expectOneMatchFromEachSide(both.hostPlatform, both.guestPlatform);
        EXPECT_EQ(both.guestPlatform.files[settingsFileName], HostAndGuest::guestSettings);
    }
}

// The guest's window takes the host's settings, scores and what shows, but
// keeps its own captions, in the guest's language.
TEST(Snapshot, ShowsTheHostsSettingsAndScoresUnderTheGuestsOwnCaptions) {
    FakeWindow host, guest;
    host.setText(Control::ballSpeedBox, "175");
    host.setText(Control::playerScoreBox, "07");
    host.setText(Control::autoplayLabel, "Autoplay:");
    host.setVisible(Control::rulesPicture, true);
    host.setTimerEnabled(false);
    guest.setText(Control::autoplayLabel, "Juego automático:");
    guest.setVisible(Control::rulesPicture, false);
    showSnapshot(snapshotOf(MatchState{}, host), guest);
    EXPECT_EQ(guest.text(Control::ballSpeedBox), "175");
    EXPECT_EQ(guest.text(Control::playerScoreBox), "07");
    EXPECT_EQ(guest.text(Control::autoplayLabel), "Juego automático:");
    EXPECT_TRUE(guest.isVisible(Control::rulesPicture));
    EXPECT_FALSE(guest.timerEnabled());
}

// Entries lost, or out of their order, make the replica call for what the
// host did not do next: it says so, and never plays on with another match.
TEST(Replica, SaysItDivergedWhenTheEntriesDoNotFitItsCalls) {
    HostAndGuest both;
    both.hostPlatform.files[settingsFileName] = "N,150,10,100,Y\r\n";
    both.host.startUp();
    both.recorder.keyDown(Key::timeout);
    try {
        for (int i = 0; i < 3000; ++i) {
            both.hostPlatform.now += GameRig::tickSeconds;
            both.recorder.timerExpired();
        }
    } catch (const ProgramEnded&) {
    }
    std::string bytes;
    for (const auto& piece : both.sent) bytes += piece;
    auto entries = *readEntries(bytes);
    entries.erase(entries.begin() + std::ptrdiff_t(entries.size() / 2));
    both.replica.receive(entries);
    EXPECT_THROW(
        {
            both.replica.run([&both] { both.guest.startUp(); });
            both.replica.playReceived();
        },
        ReplicaDiverged);
}

TEST(MatchEntries, ReadBackAsWrittenAndMalformedBytesAreRefused) {
    using Kind = MatchEntry::Kind;
    const std::vector<MatchEntry> entries{
        {.kind = Kind::event, .event = MatchEntry::Event::keyDown, .key = Key::blueThrowUp},
        {.kind = Kind::event, .event = MatchEntry::Event::focusLost},
        {.kind = Kind::clock, .number = 1234.5678},
        {.kind = Kind::random, .number = 0.999},
        {.kind = Kind::text, .control = Control::talkingBox, .text = "Y"},
        {.kind = Kind::visible, .control = Control::rulesPicture, .number = 1},
        {.kind = Kind::timer},
        {.kind = Kind::settings},
        {.kind = Kind::settings, .text = "N,150,10,100,N\r\n"},
        {.kind = Kind::pumpStart, .number = 1008.2},
        {.kind = Kind::pumpEnd},
        {.kind = Kind::promptStart},
        {.kind = Kind::promptEnd, .text = ""},
        {.kind = Kind::ended},
    };
    std::string bytes;
    for (const auto& entry : entries) appendEntry(bytes, entry);
    EXPECT_EQ(readEntries(bytes), entries);
    std::string clockCutShort;
    appendEntry(clockCutShort, entries[2]);
    clockCutShort.pop_back();

    const struct {
        const char* what;
        std::string bytes;
    } malformed[] = {
        {"cut short", clockCutShort},
        {"a kind past the last", std::string("\x0C", 1)},
        {"an event past the last", std::string("\x00\x07", 2)},
        {"a key past the last", std::string("\x00\x00\x11", 3)},
        {"a control past the last", std::string("\x05\x19\x00\x00\x00\x00\x00\x00\x00\x00", 10)},
        {"a settings flag neither 0 nor 1", std::string("\x06\x02", 2)},
        {"a clock that is no number", std::string("\x01\x01\x00\x00\x00\x00\x00\xF8\x7F", 9)},
        {"a text longer than its bytes", std::string("\x0A\x05\x00"
                                                     "ab",
                                                     5)},
    };
    for (const auto& m : malformed) EXPECT_FALSE(readEntries(m.bytes)) << m.what;
}

}  // namespace
