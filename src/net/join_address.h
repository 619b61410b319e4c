// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/packets.h"

// Where a guest joins: a host's name or address and its port.
struct JoinAddress {
    std::string host;
    std::uint16_t port = packet::defaultPort;
    bool operator==(const JoinAddress&) const = default;
};

// "HOST" or "HOST:PORT" as a player types it, spaces around left out; the
// port is the default one when none is given. Nothing when the port is no
// number from 1 to 65535; the host may be empty.
std::optional<JoinAddress> readJoinAddress(std::string_view text);
