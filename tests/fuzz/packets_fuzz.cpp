// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as a packet from the other machine: the reader never reads
// past them, and what it takes for a packet writes back to the same bytes;
// the entries a packet carries read back to what they were written from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "net/match_entry.h"
#include "net/packets.h"

namespace {
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "packets fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto packet = packet::read(bytes)) {
        require(packet::bytesOf(*packet) == bytes, "a packet read does not write back to its bytes");
        if (const auto* entries = std::get_if<packet::Entries>(&*packet))
            if (const auto read = readEntries(entries->bytes)) {
                std::string again;
                for (const MatchEntry& entry : *read) appendEntry(again, entry);
                require(readEntries(again) == read, "entries read do not read back the same");
            }
    }
    return 0;
}
