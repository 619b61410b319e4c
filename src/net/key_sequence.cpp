// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/key_sequence.h"

#include <algorithm>

void KeysToSend::acknowledged(std::uint32_t upTo) {
    while (!keys_.empty() && first_ <= upTo) {
        keys_.pop_front();
        ++first_;
    }
}

packet::Input KeysToSend::unacknowledged() const {
    const auto count = std::min(keys_.size(), packet::mostKeys);
    return {first_, {keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(count)}};
}

// A packet that starts past the next key would leave a gap: it cannot come
// from a guest that resends all it has not had acknowledged, and is ignored.
std::vector<Key> KeysReceived::take(const packet::Input& input) {
    std::vector<Key> fresh;
    if (input.first > next_) return fresh;
    for (std::size_t i = 0; i < input.keys.size(); ++i)
        if (input.first + i == next_) {
            fresh.push_back(input.keys[i]);
            ++next_;
        }
    return fresh;
}
