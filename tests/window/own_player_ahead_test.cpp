// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <deque>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/network/own_player_ahead.h"
#include "files/settings_fields.h"
#include "game_rig.h"
#include "net/recorder.h"
#include "net/replica.h"
#include "net/snapshot.h"

namespace {

constexpr Control blueSprite = Control::computerSprite;

// The host's game behind its recorder and the guest's replica drawing through
// OwnPlayerAhead, on one virtual clock, joined by a link that brings each
// side's packets `oneWay` seconds after they were sent. The guest plays blue.
struct DelayedMatch {
    static constexpr double oneWay = 0.05;

    FakeWindow hostWindow;
    FakePlatform hostPlatform;
    Recorder recorder{hostWindow, hostPlatform};
    Game host{recorder, recorder};
    std::deque<std::pair<double, std::string>> toGuest;  // the host's entries and when they come

    FakeWindow guestWindow;
    FakePlatform guestPlatform;
    OwnPlayerAhead ahead{guestWindow, [this] { return guest.playerSpeed(); }};
    Replica replica{ahead, guestPlatform};
    Game guest{replica, replica};
    double now = hostPlatform.now;
    long halfTicks = 0;

    DelayedMatch() {
        recorder.attach(host);
        recorder.flush = [this] { toGuest.emplace_back(hostPlatform.now + oneWay, recorder.takeEntries()); };
        ahead.attach(guest);
        replica.attach(ahead);
        // A call of the replica waits for what the link has not brought yet while time goes by.
        replica.awaitEntries = [this] {
            advance();
            return now - FakePlatform::start < 60;
        };
        hostPlatform.files[settingsFileName] = "N,150,10,100,Y\r\n";
        host.startUp();
        recorder.keyDown(Key::handOverBlue);
        recorder.keyDown(Key::timeout);
        // The guest joins the match under way, from its snapshot.
        recorder.startRecording();
        const packet::Snapshot snapshot = snapshotOf(host.state(), hostWindow);
        showSnapshot(snapshot, ahead);
        guest.startFrom(snapshot.match);
    }

    // Half a tick's time: the host plays up to now, a tick every other step
    // and the guest's keys between them, and what has come reaches the replica.
    void advance() {
        constexpr double half = GameRig::tickSeconds / 2;
        now += half;
        while (hostPlatform.now + half <= now) {
            hostPlatform.now += half;
            hostPlatform.deliverDueEvents();
            if (++halfTicks % 2 == 0 && hostWindow.timerEnabled()) recorder.timerExpired();
        }
        while (!toGuest.empty() && toGuest.front().first <= now) {
            replica.receive(*readEntries(toGuest.front().second));
            toGuest.pop_front();
        }
    }

    void step() {
        advance();
        replica.playReceived();
    }

    // The guest's key: on its own screen at once, in the host's game a link later.
    void guestPresses(Key key) {
        ahead.sent(key);
        hostPlatform.at(now - FakePlatform::start + oneWay, [this, key] { recorder.keyDown(key); });
    }

    double shownBlueX() const { return guestWindow.at(blueSprite).left; }
};

TEST(OwnPlayerAhead, MovesAtTheKeyAndNeverStepsBackWhenTheHostsAnswerComes) {
    DelayedMatch match;
    for (int i = 0; i < 20; ++i) match.step();
    const std::size_t calls = match.hostWindow.announcements.size();
    const double speed = match.guest.playerSpeed();
    ASSERT_GT(speed, 0);
    std::vector<double> shown{match.shownBlueX()};
    // A key every half tick: some reach the host between its ticks, so the
    // replica is handed them a packet before it draws blue after them.
    for (int i = 0; i < 60; ++i) {
        if (i < 30) {
            const double before = match.shownBlueX();
            match.guestPresses(Key::blueRight);
            EXPECT_EQ(match.shownBlueX(), before + speed) << "press " << i << " not shown at once";
        }
        match.step();
        shown.push_back(match.shownBlueX());
    }
    ASSERT_EQ(match.hostWindow.announcements.size(), calls) << "a point ended: no rally to watch";
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i], shown[i - 1]) << "blue stepped back at tick " << i;
    EXPECT_EQ(match.shownBlueX(), shown.front() + 30 * speed);
    EXPECT_EQ(match.shownBlueX(), match.hostWindow.at(blueSprite).left) << "the two screens disagree";
}

// In a timeout the host's game moves no sprite: neither does the guest's
// screen, until play resumes, and then by every move made meanwhile.
TEST(OwnPlayerAhead, StandsStillInATimeoutAndCatchesUpWhenPlayResumes) {
    DelayedMatch match;
    for (int i = 0; i < 20; ++i) match.step();
    match.recorder.keyDown(Key::timeout);
    for (int i = 0; i < 20; ++i) match.step();
    ASSERT_FALSE(match.guestWindow.timerEnabled());
    const double before = match.shownBlueX();
    match.guestPresses(Key::blueLeft);
    match.guestPresses(Key::blueUp);
    for (int i = 0; i < 20; ++i) match.step();
    EXPECT_EQ(match.shownBlueX(), before);
    match.recorder.keyDown(Key::timeout);
    for (int i = 0; i < 20; ++i) match.step();
    EXPECT_EQ(match.shownBlueX(), before - match.guest.playerSpeed());
    EXPECT_EQ(match.shownBlueX(), match.hostWindow.at(blueSprite).left);
    EXPECT_EQ(match.guestWindow.at(blueSprite).top, match.hostWindow.at(blueSprite).top);
}

}  // namespace
