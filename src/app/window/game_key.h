// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "interface/key.h"
#include "interface/key_places.h"

// What a key from the keyboard does in the game. Escape (timeout), End
// (quit), F2 (who plays blue), F3 (the records) and F4 (the controls page)
// keep their meaning by name; a side's keys are found in `places` by the
// key's place, the platform's scan code (the XKB keycode on X11 and Wayland),
// or by its Qt key where the platform gives no code; the platform's own
// symbol (the XKB keysym) tells Left Shift from Right Shift then. Every other key is Key::other.
Key gameKey(int qtKey, std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey, const KeyPlaces& places);
// The place of a key pressed, as a side's key there would be kept.
KeyPlace pressedPlace(int qtKey, std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey);
