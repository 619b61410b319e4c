// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "interface/key.h"

// The game's key for a Qt key and the platform's own code for it (the XKB
// keysym on X11 and Wayland): the arrows and Space are red's, W A S D and Left
// Shift a second person's on blue; Escape, End, F2 (who plays blue) and F3
// (the records) are the game's; every other key is Key::other.
Key gameKey(int qtKey, std::uint32_t nativeVirtualKey);
