// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

#include "constants/court.h"
#include "interface/side_keys.h"

// Where a player's sprite stands: its Left and Top.
struct CourtPlace {
    double x = 0, y = 0;
};

// A person's player after one of its side's keys: a step of `speed` the key's
// way, within the court; any other key leaves it where it stands.
constexpr CourtPlace stepped(CourtPlace from, const SideKeys& keys, Key key, double speed) {
    if (key == keys.left) from.x = std::max(from.x - speed, court::areaLeft);
    if (key == keys.up) from.y = std::max(from.y - speed, court::areaTop);
    if (key == keys.right) from.x = std::min(from.x + speed, court::areaRight);
    if (key == keys.down) from.y = std::min(from.y + speed, court::areaBottom);
    return from;
}
