// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/packets.h"

#include "net/bytes.h"
#include "net/match_state_bytes.h"

namespace packet {
namespace {

// Highest valid enumerator values. Reads reject any byte above them, so the casts to Key and
// Refusal::Reason only ever give a declared value, provided joinFriend and busy stay the last
// enumerators.
constexpr auto lastKey = static_cast<std::uint8_t>(Key::joinFriend);
constexpr auto lastReason = static_cast<std::uint8_t>(Refusal::Reason::busy);

// Each write overload lays out its fields in the order readBody reads them back for the same
// variant index. Changing one side without the other shifts every later field.
void write(ByteWriter& out, const Challenge& c) { out.raw(c.nonce); }
void write(ByteWriter& out, const Hello& h) {
    out.u16(h.version);
    out.raw(h.rules);
    out.raw(h.proof);
}
// The controls array has a fixed length, so no count is written; readSnapshot loops over an array
// of the same size.
void write(ByteWriter& out, const Snapshot& s) {
    writeMatchState(out, s.match);
    for (const ShownControl& control : s.controls) {
        out.text(control.text);
        out.u8(control.visible ? 1 : 0);
    }
    out.u8(s.timer ? 1 : 0);
}
void write(ByteWriter& out, const Refusal& r) { out.u8(static_cast<std::uint8_t>(r.reason)); }
void write(ByteWriter& out, const Entries& e) { out.raw(e.bytes); }
// The key count is a single byte, so at most mostKeys, 255, keys fit in one Input.
void write(ByteWriter& out, const Input& i) {
    out.u32(i.first);
    out.u8(static_cast<std::uint8_t>(i.keys.size()));
    for (const Key key : i.keys) out.u8(static_cast<std::uint8_t>(key));
}
void write(ByteWriter& out, const Ack& a) { out.u32(a.upTo); }
// Bye has no body: its packet is only the five header bytes.
void write(ByteWriter&, const Bye&) {}

// Only 0 and 1 are accepted. Any other byte, or a missing one, invalidates the whole packet
// instead of reading as true.
std::optional<bool> readFlag(ByteReader& in) {
    const auto flag = in.u8();
    if (!flag || *flag > 1) return std::nullopt;
    return *flag == 1;
}

std::optional<Packet> readSnapshot(ByteReader& in) {
    Snapshot snapshot;
    auto match = readMatchState(in);
    if (!match) return std::nullopt;
    snapshot.match = std::move(*match);
    for (ShownControl& control : snapshot.controls) {
        auto text = in.text();
        const auto visible = readFlag(in);
        if (!visible) return std::nullopt;
        control = {std::move(*text), *visible};
    }
    const auto timer = readFlag(in);
    if (!timer) return std::nullopt;
    snapshot.timer = *timer;
    return snapshot;
}

// type is the variant index that bytesOf wrote, so the cases follow the order of Packet's
// alternatives, 0 for Challenge through 7 for Bye. size is the number of bytes after the header,
// and only Entries uses it, taking all of them.
std::optional<Packet> readBody(std::size_t type, ByteReader& in, std::size_t size) {
    switch (type) {
    case 0:
        if (auto nonce = in.raw(nonceBytes)) return Challenge{*nonce};
        return std::nullopt;
    case 1: {
        const auto version = in.u16();
        auto rules = in.raw(digestBytes);
        auto proof = in.raw(digestBytes);
        if (!proof) return std::nullopt;
        return Hello{*version, *rules, *proof};
    }
    case 2: return readSnapshot(in);
    case 3: {
        const auto reason = in.u8();
        if (!reason || *reason > lastReason) return std::nullopt;
        return Refusal{static_cast<Refusal::Reason>(*reason)};
    }
    case 4:
        if (auto bytes = in.raw(size)) return Entries{*bytes};
        return std::nullopt;
    // Reads a one-byte count and then that many key bytes, so a count of 2 needs exactly two more
    // bytes, each at most lastKey. A count of 0 gives an empty key list.
    case 5: {
        const auto first = in.u32();
        const auto count = in.u8();
        if (!count) return std::nullopt;
        Input input{*first, {}};
        for (int i = 0; i < *count; ++i) {
            const auto key = in.u8();
            if (!key || *key > lastKey) return std::nullopt;
            input.keys.push_back(static_cast<Key>(*key));
        }
        return input;
    }
    case 6:
        if (const auto upTo = in.u32()) return Ack{*upTo};
        return std::nullopt;
    case 7: return Bye{};
    default: return std::nullopt;
    }
}

}  // namespace

std::string bytesOf(const Packet& packet) {
    ByteWriter out;
    out.u32(magic);
    out.u8(static_cast<std::uint8_t>(packet.index()));
    std::visit([&out](const auto& body) { write(out, body); }, packet);
    return out.take();
}

// The checks run in order: total size, then the magic and type header, then the body. A body that
// parses but leaves bytes unread is still rejected, so no trailing data gets through.
std::optional<Packet> read(std::string_view bytes) {
    if (bytes.size() > mostBytes) return std::nullopt;
    ByteReader in(bytes);
    const auto start = in.u32();
    const auto type = in.u8();
    if (!type || *start != magic) return std::nullopt;
    // Four magic bytes plus one type byte. Entries relies on this to take the exact remaining
    // length.
    constexpr std::size_t header = 5;
    auto body = readBody(*type, in, bytes.size() - header);
    if (!body || !in.atEnd()) return std::nullopt;
    return body;
}

}  // namespace packet
