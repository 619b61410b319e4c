// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <random>

#include <gtest/gtest.h>

#include "net/key_sequence.h"
#include "net/packets.h"

namespace {

using namespace packet;

const std::string digest(digestBytes, 'd');

TEST(Packets, ReadBackAsWritten) {
    const Packet packets[] = {
        Challenge{std::string(nonceBytes, 'n')},
        Hello{protocolVersion, digest, std::string(digestBytes, 'p')},
        Welcome{},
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
    otherMagic[0] ^= 1;
    std::string typePastTheLast = bytesOf(Bye{});
    typePastTheLast[4] = 8;
    std::string keyPastTheLast = bytesOf(Input{1, {Key::blueUp}});
    keyPastTheLast.back() = 0x11;
    std::string moreKeysThanSent = bytesOf(Input{1, {Key::blueUp}});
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
    for (const auto& m : malformed) EXPECT_FALSE(read(m.bytes)) << m.what;
}

// Packets lost, delayed, repeated and reordered at random: the host still
// takes every key once, in the order pressed.
TEST(KeySequence, EveryKeyArrivesOnceInOrderOverALossyLink) {
    for (const double loss : {0.0, 0.05, 0.5}) {
        std::mt19937 random(7);
        std::bernoulli_distribution lost(loss);
        KeysToSend guest;
        KeysReceived host;
        std::vector<Key> pressed, taken;
        std::vector<Input> inFlight;
        for (int tick = 0; tick < 5000 || !guest.empty(); ++tick) {
            if (tick < 5000 && tick % 3 == 0) {
                const Key key = tick % 2 ? Key::blueLeft : Key::blueThrowUp;
                guest.press(key);
                pressed.push_back(key);
            }
            if (!guest.empty() && !lost(random)) inFlight.push_back(guest.unacknowledged());
            std::shuffle(inFlight.begin(), inFlight.end(), random);
            if (!inFlight.empty() && tick % 2) {
                for (const Key key : host.take(inFlight.back())) taken.push_back(key);
                inFlight.pop_back();
                if (!lost(random)) guest.acknowledged(host.upTo());
            }
            ASSERT_LT(tick, 1'000'000);
        }
        EXPECT_EQ(taken, pressed) << loss;
    }
}

TEST(KeySequence, APacketHoldsAtMostItsShareAndTheRestFollows) {
    KeysToSend guest;
    for (int i = 0; i < 300; ++i) guest.press(Key::blueDown);
    EXPECT_EQ(guest.unacknowledged().keys.size(), mostKeys);
    guest.acknowledged(mostKeys);
    const Input rest = guest.unacknowledged();
    EXPECT_EQ(rest.first, mostKeys + 1);
    EXPECT_EQ(rest.keys.size(), 300 - mostKeys);
}

}  // namespace
