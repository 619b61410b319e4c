// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/match_state.h"
#include "interface/controls.h"
#include "interface/key.h"

// What host and guest send each other. Every packet starts with the game's
// magic and its type; the reader checks every size and field, and whatever
// fails a check is no packet at all.
namespace packet {

inline constexpr std::uint32_t magic = 0x4E54'4846;  // "FHTN" little-endian: Frontón
inline constexpr std::uint16_t protocolVersion = 2;
// The UDP port a host waits on unless told another.
inline constexpr std::uint16_t defaultPort = 28750;
inline constexpr std::size_t nonceBytes = 16;
inline constexpr std::size_t digestBytes = 32;  // SHA-256
// Far above any packet the game sends; the host's recorded entries are sent in small pieces.
inline constexpr std::size_t mostBytes = 64 * 1024;
inline constexpr std::size_t mostKeys = 255;

// Host → guest, first: the nonce the join code's proof is made with.
struct Challenge {
    std::string nonce;
    bool operator==(const Challenge&) const = default;
};
// Guest → host, first: the protocol's version, the digest of the rules it
// plays by, and the join code's proof, an HMAC of the nonce keyed by the code.
struct Hello {
    std::uint16_t version = protocolVersion;
    std::string rules;
    std::string proof;
    bool operator==(const Hello&) const = default;
};
// What the host's window shows of one control: its text, where the game or
// its player changes it.
struct ShownControl {
    std::string text;
    bool visible = false;
    bool operator==(const ShownControl&) const = default;
};
// Host → guest, once the hello was right: the host's match as it stands
// between two calls of its game, which the guest's replica starts from, and
// what the host's window shows; the entries recorded from then on follow.
struct Snapshot {
    MatchState match;
    std::array<ShownControl, controlCount> controls;
    bool timer = false;
    bool operator==(const Snapshot&) const = default;
};
// Host → guest: why it is not let in.
struct Refusal {
    enum class Reason : std::uint8_t { wrongCode, otherVersion, otherRules, busy };
    Reason reason = Reason::wrongCode;
    bool operator==(const Refusal&) const = default;
};
// Host → guest, reliable and in order: recorded match entries (match_entry.h).
struct Entries {
    std::string bytes;
    bool operator==(const Entries&) const = default;
};
// Guest → host, unsequenced: every key not yet acknowledged, the first
// numbered `first` and each next one more.
struct Input {
    std::uint32_t first = 1;
    std::vector<Key> keys;
    bool operator==(const Input&) const = default;
};
// Host → guest, unsequenced: every key up to this number has been taken.
struct Ack {
    std::uint32_t upTo = 0;
    bool operator==(const Ack&) const = default;
};
// Either way: leaving the match.
struct Bye {
    bool operator==(const Bye&) const = default;
};

using Packet = std::variant<Challenge, Hello, Snapshot, Refusal, Entries, Input, Ack, Bye>;

std::string bytesOf(const Packet& packet);
// The packet in `bytes`, or nothing when it is not one.
std::optional<Packet> read(std::string_view bytes);

}  // namespace packet
