// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "interface/key.h"
#include "interface/side_keys.h"

// The guest plays blue with the keys it plays red with at home, and Escape
// calls a timeout for both: the guest's key as the host's game takes it, or
// nothing for a key that does nothing in another's match.
constexpr std::optional<Key> hostKeyOf(Key guestKey) {
    if (guestKey == Key::timeout) return Key::timeout;
    for (const Move move : moves)
        if (redKeys.of(move) == guestKey) return blueKeys.of(move);
    return std::nullopt;
}

// The only keys the host takes from its guest.
constexpr bool fromGuest(Key key) { return key == Key::timeout || blueKeys.owns(key); }
