// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

#include "app/window/held_repeat.h"
#include "interface/side_keys.h"

// The movement keys of both sides, repeated by the game itself while two
// people share the keyboard: a desktop repeats only the key pressed last, and
// one person's press would stop the other's held key. A key is held from its
// press to its release; the desktop's own repeats of it are left unheard.
class HeldKeys final {
public:
    // `press` hears each movement key's press and its repeats.
    explicit HeldKeys(std::function<void(Key)> press);

    // False for a key that is not a movement key: it is the caller's.
    bool pressed(Key key, bool autoRepeat);
    void released(Key key, bool autoRepeat);
    void releaseAll();
    bool held(Key key) const;

private:
    std::function<void(Key)> press_;
    std::array<HeldRepeat, 8> repeats_;
};
