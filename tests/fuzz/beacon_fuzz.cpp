// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as a datagram on the beacon's port: the reader never
// reads past them, and what it takes for a beacon holds a port and a
// printable name it can carry, and writes back to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "net/beacon.h"

namespace {
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "beacon fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto announcement = beacon::read(bytes)) {
        require(beacon::bytesOf(*announcement) == bytes, "a beacon read does not write back to its bytes");
        require(announcement->gamePort != 0, "a beacon read with no port");
        require(beacon::carriedName(announcement->hostName) == announcement->hostName,
                "a beacon read with a name no beacon carries");
    }
    return 0;
}
