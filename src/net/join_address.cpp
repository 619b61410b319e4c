// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/join_address.h"

#include <charconv>

namespace {
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // "  den:7000\t" becomes "den:7000"; a text of only blanks gives the empty view.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::uint16_t> portOf(std::string_view text) {
    unsigned port = 0;
    // from_chars takes no sign or leading space and reports a value past unsigned's range as an
    // error, so "+80" and "99999999999" both fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || port == 0 || port > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(port);
}
}  // namespace

std::optional<JoinAddress> readJoinAddress(std::string_view text) {
    text = trimmed(text);
    // The last colon splits: in "a:b:80" the port is 80 and the host "a:b".
    const auto colon = text.rfind(':');
    // With no colon the whole text is the host, and JoinAddress keeps its default port.
    if (colon == std::string_view::npos) return JoinAddress{std::string(text)};
    const auto port = portOf(trimmed(text.substr(colon + 1)));
    if (!port) return std::nullopt;
    return JoinAddress{std::string(trimmed(text.substr(0, colon))), *port};
}
