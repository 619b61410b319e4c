// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/packets.h"

// What a host waiting for a friend says on its local network a few times a
// second, so that a game on the join page can list it: the beacon's magic,
// the protocol's version, the port the host waits on and the computer's
// name. Never the join code. The reader checks every size and field, and
// whatever fails a check is no beacon.
namespace beacon {

inline constexpr std::uint32_t magic = 0x4E54'4246;  // "FBTN" little-endian: Frontón's beacon
// Every beacon goes to this UDP port, whichever port the host waits on.
inline constexpr std::uint16_t port = packet::defaultPort + 1;
inline constexpr std::size_t mostNameBytes = 63;
// Far above a beacon's own size, which a whole datagram is read into.
inline constexpr std::size_t mostBytes = 128;

struct Announcement {
    std::uint16_t gamePort = packet::defaultPort;
    std::string hostName;
    bool operator==(const Announcement&) const = default;
};

std::string bytesOf(const Announcement& announcement);
// The beacon in `bytes`, or nothing when it is not one of this version.
std::optional<Announcement> read(std::string_view bytes);
// A computer's name as a beacon carries it: printable ASCII, the rest as
// '?', cut at mostNameBytes; "?" for no name.
std::string carriedName(std::string_view name);

}  // namespace beacon
