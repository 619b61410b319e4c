// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "net/beacon.h"

namespace {

// Each announcement is written to bytes and read back, and the result must equal the original. The
// rows cover the lowest and highest port and a name of exactly mostNameBytes.
TEST(Beacon, ReadsBackAsWritten) {
    const beacon::Announcement announcements[] = {
        {28750, "ana-laptop"},
        {1, "x"},
        {65535, std::string(beacon::mostNameBytes, 'n')},
    };
    for (const beacon::Announcement& a : announcements)
        EXPECT_EQ(beacon::read(beacon::bytesOf(a)), a) << a.hostName;
}

// Whatever is not exactly a beacon of this version is none: the join page drops it.
TEST(Beacon, MalformedDatagramsAreNoBeacon) {
    // A valid beacon is the base for the broken variants below. Each variant changes one thing, so
    // a failure names the rule that read broke.
    const std::string good = beacon::bytesOf({28750, "pc"});
    std::string otherMagic = good;
    // Flipping the lowest bit of the first byte is enough to give a magic that read must not
    // accept.
    otherMagic[0] ^= 1;
    std::string otherVersion = good;
    // Byte 4 holds the protocol version here, so one past packet::protocolVersion is a version
    // read must refuse.
    otherVersion[4] = static_cast<char>(packet::protocolVersion + 1);
    std::string controlInName = good;
    // The name ends the datagram, so replacing the last byte puts a line feed inside the name.
    controlInName.back() = '\n';
    const struct {
        const char* what;
        std::string bytes;
    } malformed[] = {
        {"nothing", ""},
        {"truncated", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"another magic", otherMagic},
        {"another version", otherVersion},
        {"no port", beacon::bytesOf({0, "pc"})},
        {"no name", beacon::bytesOf({28750, ""})},
        {"a name too long", beacon::bytesOf({28750, std::string(beacon::mostNameBytes + 1, 'n')})},
        {"a control character in the name", controlInName},
        {"oversized", good + std::string(beacon::mostBytes, 'x')},
        {"a game packet", packet::bytesOf(packet::Bye{})},
    };
    // read must give a value that tests false for every row; the row's label shows which one
    // failed.
    for (const auto& m : malformed) EXPECT_FALSE(beacon::read(m.bytes)) << m.what;
}

TEST(Beacon, CarriesANameItCanRead) {
    const struct {
        std::string name, carried;
    } cases[] = {
        {"ana-laptop.local", "ana-laptop.local"},
        {"", "?"},
        {"caf\xc3\xa9", "caf??"},
        {"tab\there", "tab?here"},
        {std::string(beacon::mostNameBytes + 10, 'n'), std::string(beacon::mostNameBytes, 'n')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(beacon::carriedName(c.name), c.carried) << c.name;
        // Whatever carriedName gives, it must also pass read when packed with a valid port.
        EXPECT_TRUE(beacon::read(beacon::bytesOf({28750, beacon::carriedName(c.name)}))) << c.name;
    }
}

}  // namespace
