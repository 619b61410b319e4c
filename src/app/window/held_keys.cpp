// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/held_keys.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {
constexpr std::array movementKeys{redKeys.left,  redKeys.up,  redKeys.right,  redKeys.down,
                                  blueKeys.left, blueKeys.up, blueKeys.right, blueKeys.down};

std::optional<std::size_t> indexOf(Key key) {
    const auto found = std::ranges::find(movementKeys, key);
    if (found == movementKeys.end()) return std::nullopt;
    return static_cast<std::size_t>(found - movementKeys.begin());
}

template <std::size_t... i>
std::array<HeldRepeat, sizeof...(i)> repeatsOf(const std::function<void(Key)>& press,
                                               std::index_sequence<i...>) {
    return {HeldRepeat([&press] { press(movementKeys[i]); })...};
}
}  // namespace

HeldKeys::HeldKeys(std::function<void(Key)> press)
    : press_(std::move(press)),
      repeats_(repeatsOf(press_, std::make_index_sequence<movementKeys.size()>())) {}

// A desktop's repeat of a key already held is the game's own to make; one of
// a key whose press went unseen (it was held as the second person came)
// starts its hold.
bool HeldKeys::pressed(Key key, bool autoRepeat) {
    const auto i = indexOf(key);
    if (!i) return false;
    HeldRepeat& repeat = repeats_[*i];
    if (autoRepeat && repeat.held()) return true;
    press_(key);
    repeat.pressed();
    return true;
}

// A desktop that repeats a key by release and press marks both as repeats.
void HeldKeys::released(Key key, bool autoRepeat) {
    if (const auto i = indexOf(key); i && !autoRepeat) repeats_[*i].released();
}

void HeldKeys::releaseAll() {
    for (HeldRepeat& repeat : repeats_) repeat.released();
}

bool HeldKeys::held(Key key) const {
    const auto i = indexOf(key);
    return i && repeats_[*i].held();
}
