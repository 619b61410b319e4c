// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "interface/key.h"

// The guest plays blue with the keys it plays red with at home, and Escape
// calls a timeout for both: the guest's key as the host's game takes it, or
// nothing for a key that does nothing in another's match.
constexpr std::optional<Key> hostKeyOf(Key guestKey) {
    switch (guestKey) {
    case Key::left: return Key::blueLeft;
    case Key::up: return Key::blueUp;
    case Key::right: return Key::blueRight;
    case Key::down: return Key::blueDown;
    case Key::throwUp: return Key::blueThrowUp;
    case Key::timeout: return Key::timeout;
    default: return std::nullopt;
    }
}

// The only keys the host takes from its guest.
constexpr bool fromGuest(Key key) {
    return key == Key::blueLeft || key == Key::blueUp || key == Key::blueRight || key == Key::blueDown ||
           key == Key::blueThrowUp || key == Key::timeout;
}
