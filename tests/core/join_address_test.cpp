// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "net/join_address.h"

namespace {

// Spaces around the host and the port are dropped, including a space just after the colon. Text
// without a colon takes packet::defaultPort, and an empty host is kept. A port must be digits from
// 1 to 65535. Nothing, 0, 65536, letters or a sign give nullopt.
TEST(JoinAddress, ReadsHostAndPortAsTyped) {
    const struct {
        const char* typed;
        std::optional<JoinAddress> read;
    } cases[] = {
        {"192.168.1.20", JoinAddress{"192.168.1.20", packet::defaultPort}},
        {"127.0.0.1:40000", JoinAddress{"127.0.0.1", 40000}},
        {"  ana-laptop.local:1  ", JoinAddress{"ana-laptop.local", 1}},
        {"ana-laptop : 65535", JoinAddress{"ana-laptop", 65535}},
        {"", JoinAddress{"", packet::defaultPort}},
        {":28750", JoinAddress{"", 28750}},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:12ab", std::nullopt},
        {"host:-1", std::nullopt},
        {"host: 80", JoinAddress{"host", 80}},
    };
    // The typed text is quoted in failures so its surrounding spaces show.
    for (const auto& c : cases) EXPECT_EQ(readJoinAddress(c.typed), c.read) << '"' << c.typed << '"';
}

}  // namespace
