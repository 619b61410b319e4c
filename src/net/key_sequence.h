// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "net/packets.h"

// The guest's keys on their way to the host over a link that may lose or
// reorder any packet: numbered, and sent again in every input packet until
// the host acknowledges them, so that no key is lost and none taken twice.
class KeysToSend {
public:
    void press(Key key) { keys_.push_back(key); }
    // The host has taken every key up to this number.
    void acknowledged(std::uint32_t upTo);
    bool empty() const { return keys_.empty(); }
    // The oldest keys not yet acknowledged, as many as one packet holds.
    packet::Input unacknowledged() const;

private:
    std::uint32_t first_ = 1;  // the number of keys_.front()
    std::deque<Key> keys_;
};

// The host's side: each key once, in the guest's order.
class KeysReceived {
public:
    // The keys of `input` not taken before, in order.
    std::vector<Key> take(const packet::Input& input);
    // The number of the last key taken, for the acknowledgement.
    std::uint32_t upTo() const { return next_ - 1; }

private:
    std::uint32_t next_ = 1;
};
