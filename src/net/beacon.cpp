// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/beacon.h"

#include <algorithm>

#include "net/bytes.h"

namespace beacon {
namespace {
// Space through tilde is the printable ASCII range, the only bytes a name may keep.
bool printable(char c) { return c >= ' ' && c <= '~'; }
}  // namespace

std::string bytesOf(const Announcement& announcement) {
    ByteWriter out;
    out.u32(magic);
    out.u16(packet::protocolVersion);
    out.u16(announcement.gamePort);
    out.text(announcement.hostName);
    return out.take();
}

std::optional<Announcement> read(std::string_view bytes) {
    // Checked before any read, so a datagram longer than any beacon is refused whole.
    if (bytes.size() > mostBytes) return std::nullopt;
    ByteReader in(bytes);
    if (in.u32() != magic || in.u16() != packet::protocolVersion) return std::nullopt;
    const auto gamePort = in.u16();
    auto name = in.text();
    // atEnd is tested first and is false after any failed read, so gamePort and name are
    // dereferenced only when every field was read; bytes left over also reject the beacon.
    if (!in.atEnd() || *gamePort == 0 || name->empty() || name->size() > mostNameBytes ||
        !std::ranges::all_of(*name, printable))
        return std::nullopt;
    return Announcement{*gamePort, std::move(*name)};
}

std::string carriedName(std::string_view name) {
    std::string carried(name.substr(0, mostNameBytes));
    std::ranges::replace_if(
        carried, [](char c) { return !printable(c); }, '?');
    // Replacing keeps the length, so only an empty input gives an empty cut, and that becomes "?".
    return carried.empty() ? "?" : carried;
}

}  // namespace beacon
