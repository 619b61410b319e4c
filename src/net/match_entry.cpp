// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/match_entry.h"

#include <cmath>

#include "net/bytes.h"

namespace {
using Kind = MatchEntry::Kind;
using Event = MatchEntry::Event;

// The highest byte each enum accepts; a larger one is refused instead of being cast into a value
// the enum does not name.
constexpr auto lastKind = static_cast<std::uint8_t>(Kind::ended);
constexpr auto lastEvent = static_cast<std::uint8_t>(Event::focusLost);
constexpr auto lastKey = static_cast<std::uint8_t>(Key::controls);

bool hasNumber(Kind kind) {
    return kind == Kind::clock || kind == Kind::random || kind == Kind::visible || kind == Kind::timer ||
           kind == Kind::pumpStart;
}

// Reads the fields in exactly the order appendEntry writes them; any short read or out-of-range
// byte makes the whole entry nothing.
std::optional<MatchEntry> readEntry(ByteReader& in) {
    MatchEntry entry;
    const auto kind = in.u8();
    if (!kind || *kind > lastKind) return std::nullopt;
    entry.kind = static_cast<Kind>(*kind);
    if (entry.kind == Kind::event) {
        const auto event = in.u8();
        if (!event || *event > lastEvent) return std::nullopt;
        entry.event = static_cast<Event>(*event);
        if (entry.event == Event::keyDown) {
            const auto key = in.u8();
            if (!key || *key > lastKey) return std::nullopt;
            entry.key = static_cast<Key>(*key);
        }
    }
    if (entry.kind == Kind::text || entry.kind == Kind::visible) {
        const auto control = in.u8();
        if (!control || *control >= controlCount) return std::nullopt;
        entry.control = static_cast<Control>(*control);
    }
    if (hasNumber(entry.kind)) {
        const auto number = in.f64();
        if (!number || !std::isfinite(*number)) return std::nullopt;
        entry.number = *number;
    }
    // Only a settings entry carries a presence byte, since its text may be absent; text and
    // promptEnd entries always carry a text, so for them presence is taken as 1.
    const bool maybeText = entry.kind == Kind::settings;
    if (entry.kind == Kind::text || entry.kind == Kind::promptEnd || maybeText) {
        const auto present = maybeText ? in.u8() : std::optional<std::uint8_t>(1);
        if (!present || *present > 1) return std::nullopt;
        if (*present == 1) {
            entry.text = in.text();
            if (!entry.text) return std::nullopt;
        }
    }
    return entry;
}
}  // namespace

// A key-down entry is three bytes (kind, event, key); a clock entry is nine, the kind and an
// 8-byte double; settings with text "ab" is six: kind, presence 1, a 2-byte length and two bytes.
void appendEntry(std::string& bytes, const MatchEntry& entry) {
    ByteWriter out;
    out.u8(static_cast<std::uint8_t>(entry.kind));
    if (entry.kind == Kind::event) {
        out.u8(static_cast<std::uint8_t>(entry.event));
        if (entry.event == Event::keyDown) out.u8(static_cast<std::uint8_t>(entry.key));
    }
    if (entry.kind == Kind::text || entry.kind == Kind::visible)
        out.u8(static_cast<std::uint8_t>(entry.control));
    if (hasNumber(entry.kind)) out.f64(entry.number);
    if (entry.kind == Kind::settings) out.u8(entry.text ? 1 : 0);
    if (entry.text) out.text(*entry.text);
    bytes += out.bytes();
}

std::optional<std::vector<MatchEntry>> readEntries(std::string_view bytes) {
    ByteReader in(bytes);
    std::vector<MatchEntry> entries;
    // An empty input gives an empty list, not nothing; the loop ends only at the exact end, and a
    // failed read returns from it through readEntry.
    while (!in.atEnd()) {
        auto entry = readEntry(in);
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}
