// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "net/key_sequence.h"
#include "net/packets.h"

namespace {

using namespace packet;

// Hello packets below take digests of exactly digestBytes bytes; a run of one repeated letter
// fills that length.
const std::string digest(digestBytes, 'd');

// A match well under way, blue a person's, every field away from its start.
Snapshot midMatch() {
    Snapshot s;
    // Fractional and negative ball coordinates make a read-back snapshot compare unequal if a
    // double lost its fraction or its sign.
    s.match.ballX = 5123.5, s.match.ballY = -12.25, s.match.xDirection = -1, s.match.yDirection = 1;
    s.match.ballSpeed = 100, s.match.ySpeed = 7, s.match.computerSpeed = 10, s.match.playerSpeed = 150;
    s.match.turn = Side::blue;
    // The two sides get different values in each slot, so a read that swapped red and blue or
    // shifted a side's fields would not compare equal.
    s.match.side(Side::red) = {Player::autoplay, 1200, 3400, true, 20};
    s.match.side(Side::blue) = {Player::person, 2200, 1400, false, 21};
    s.match.talking = s.match.resumedOnce = s.match.inTimeout = s.match.lookedAway = true;
    s.match.catchPauseFifths = 1, s.match.pauseNow = 1003.5, s.match.pauseEnd = 1004;
    s.match.hitText = "Hit Wood - ", s.match.boardText = "Game point", s.match.scoreCue = "07a.wav";
    s.match.playStartedAt = 1001.25;
    s.match.rallyThrows = 3, s.match.longestRally = 14, s.match.recorded = true;
    // Each control gets its own text and alternating visibility, so controls out of order or
    // shifted by one show up as a mismatch.
    for (std::size_t i = 0; i < s.controls.size(); ++i)
        s.controls[i] = {"text " + std::to_string(i), i % 2 == 0};
    s.timer = true;
    return s;
}

// The snapshot's bytes with the byte at `at` from their end set to `value`.
std::string snapshotWith(std::size_t fromEnd, char value, Snapshot s = midMatch()) {
    // Emptying the controls fixes how many bytes they take at the end (three each, then the
    // timer's one, per afterState below), so a count from the end lands on the same field whatever
    // the texts were.
    for (auto& control : s.controls) control = {};
    std::string bytes = bytesOf(s);
    // fromEnd 1 is the last byte, the timer flag; 2 is the last control's visibility flag.
    bytes[bytes.size() - fromEnd] = value;
    return bytes;
}

// Each kind of packet, empty ones like Snapshot{} and Entries{""} included, must come back from
// read(bytesOf(p)) equal to p; p.index() names the kind that failed.
TEST(Packets, ReadBackAsWritten) {
    const Packet packets[] = {
        Challenge{std::string(nonceBytes, 'n')},
        Hello{protocolVersion, digest, std::string(digestBytes, 'p')},
        Snapshot{},
        midMatch(),
        Refusal{Refusal::Reason::otherRules},
        Entries{"\x01\x02\x03"},
        Entries{""},
        Input{7, {Key::blueLeft, Key::timeout, Key::blueThrowUp}},
        Ack{41},
        Bye{},
    };
    for (const Packet& p : packets) EXPECT_EQ(read(bytesOf(p)), p) << p.index();
}

// Whatever is not exactly a packet is none: the link drops and counts it.
TEST(Packets, MalformedBytesAreNoPacket) {
    const std::string hello = bytesOf(Hello{protocolVersion, digest, digest});
    std::string otherMagic = hello;
    // The first four bytes are common to every packet (the refusal case below reuses a Bye's), and
    // flipping one bit of the first is enough to make them differ.
    otherMagic[0] ^= 1;
    std::string typePastTheLast = bytesOf(Bye{});
    // Byte 4, right after those four, holds the packet's type.
    typePastTheLast[4] = 8;
    std::string keyPastTheLast = bytesOf(Input{1, {Key::blueUp}});
    // With one key in the Input, its last byte is that key.
    keyPastTheLast.back() = 0x11;
    std::string moreKeysThanSent = bytesOf(Input{1, {Key::blueUp}});
    // Byte 9 holds the key count; raising it to 2 leaves the packet a key short.
    moreKeysThanSent[9] = 2;
    const struct {
        const char* what;
        std::string bytes;
    } malformed[] = {
        {"nothing", ""},
        {"truncated hello", hello.substr(0, hello.size() - 1)},
        {"hello with a byte more", hello + "x"},
        {"short nonce", bytesOf(Challenge{"short"})},
        {"another magic", otherMagic},
        {"a type past the last", typePastTheLast},
        {"a key past the last", keyPastTheLast},
        {"fewer keys than counted", moreKeysThanSent},
        {"a refusal's reason past the last", bytesOf(Bye{}).substr(0, 4) + "\x03\x09"},
        {"oversized", bytesOf(Entries{std::string(mostBytes, 'x')})},
    };
    // Each case must read as no packet at all; m.what names the one that did not.
    for (const auto& m : malformed) EXPECT_FALSE(read(m.bytes)) << m.what;
}

// The snapshot's fields: after the match state come each control's text and
// visibility, then the timer; the state ends with the rally, the longest
// rally (4 bytes each) and the recorded flag.
TEST(Packets, ASnapshotOutOfItsFieldsIsNone) {
    const std::string whole = bytesOf(midMatch());
    Snapshot huge = midMatch();
    // Three thousand characters in each control push the snapshot past the size limit though every
    // field stays well formed.
    for (auto& control : huge.controls) control.text = std::string(3000, 'x');
    Snapshot points = midMatch();
    points.match.side(Side::blue).points = winningPoints + 1;
    Snapshot direction = midMatch();
    direction.match.xDirection = 2;
    Snapshot notANumber = midMatch();
    notANumber.match.ballY = std::numeric_limits<double>::quiet_NaN();
    // Counting from the end: the timer is byte 1, the emptied controls fill the bytes up to
    // afterState, the recorded flag is at afterState + 1 and the longest rally's last byte at
    // afterState + 2, where 0x80 is what the test expects to make that count negative.
    const std::size_t afterState = controlCount * 3 + 1;  // empty texts and their flags, the timer
    const struct {
        const char* what;
        std::string bytes;
    } malformed[] = {
        {"truncated", whole.substr(0, whole.size() - 1)},
        {"cut in the match state", whole.substr(0, 60)},
        {"a byte more", whole + "x"},
        {"oversized", bytesOf(huge)},
        {"points past the match's end", bytesOf(points)},
        {"a direction of 2", bytesOf(direction)},
        {"a ball place that is no number", bytesOf(notANumber)},
        {"a timer flag of 2", snapshotWith(1, 2)},
        {"a visibility flag of 2", snapshotWith(2, 2)},
        {"a recorded flag of 2", snapshotWith(afterState + 1, 2)},
        {"a negative longest rally", snapshotWith(afterState + 2, char(0x80))},
    };
    for (const auto& m : malformed) EXPECT_FALSE(read(m.bytes)) << m.what;
}

// Packets lost, delayed, repeated and reordered at random: the host still
// takes every key once, in the order pressed.
TEST(KeySequence, EveryKeyArrivesOnceInOrderOverALossyLink) {
    for (const double loss : {0.0, 0.05, 0.5}) {
        // A fixed seed replays the same losses and orders on every run, for each loss rate.
        std::mt19937 random(7);
        std::bernoulli_distribution lost(loss);
        KeysToSend guest;
        KeysReceived host;
        std::vector<Key> pressed, taken;
        std::vector<Input> inFlight;
        // After the 5000 ticks of pressing, the loop keeps running until the guest holds nothing
        // unacknowledged.
        for (int tick = 0; tick < 5000 || !guest.empty(); ++tick) {
            if (tick < 5000 && tick % 3 == 0) {
                // Presses at ticks 0, 3, 6, 9 alternate keys (0 is even: blueThrowUp; 3 is odd:
                // blueLeft), so a repeated or swapped key changes the taken sequence.
                const Key key = tick % 2 ? Key::blueLeft : Key::blueThrowUp;
                guest.press(key);
                pressed.push_back(key);
            }
            // Unless lost, each tick resends everything still unacknowledged, so the host sees the
            // same keys many times.
            if (!guest.empty() && !lost(random)) inFlight.push_back(guest.unacknowledged());
            // Shuffling what is still in flight delays and reorders packets.
            std::shuffle(inFlight.begin(), inFlight.end(), random);
            if (!inFlight.empty() && tick % 2) {
                // take returns only keys the host has not taken before.
                for (const Key key : host.take(inFlight.back())) taken.push_back(key);
                inFlight.pop_back();
                // The acknowledgement can be lost too; the guest then goes on resending until a
                // later one gets through.
                if (!lost(random)) guest.acknowledged(host.upTo());
            }
            // Ends the test if keys never get through, instead of looping forever.
            ASSERT_LT(tick, 1'000'000);
        }
        EXPECT_EQ(taken, pressed) << loss;
    }
}

TEST(KeySequence, APacketHoldsAtMostItsShareAndTheRestFollows) {
    KeysToSend guest;
    for (int i = 0; i < 300; ++i) guest.press(Key::blueDown);
    // Three hundred presses exceed one packet's share, so only the first mostKeys go out.
    EXPECT_EQ(guest.unacknowledged().keys.size(), mostKeys);
    guest.acknowledged(mostKeys);
    const Input rest = guest.unacknowledged();
    // Keys are numbered from 1, so after acknowledging mostKeys the next packet starts at mostKeys
    // + 1.
    EXPECT_EQ(rest.first, mostKeys + 1);
    EXPECT_EQ(rest.keys.size(), 300 - mostKeys);
}

}  // namespace
