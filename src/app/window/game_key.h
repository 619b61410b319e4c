// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "interface/key.h"

// The game's key for a Qt key and the platform's own code for it (the XKB
// keysym on X11 and Wayland): the arrows, Escape, Space and End are red's and
// the game's; W A S D and Left Shift are blue's, F2 hands blue over; every
// other key is Key::other.
Key gameKey(int qtKey, std::uint32_t nativeVirtualKey);
