// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys the game tells apart; any other key is `other`.
enum class Key {
    left,
    up,
    right,
    down,
    escape,
    space,
    end,
    other,
    // A second person's keys on blue, and the key that hands blue to them or
    // back to the computer. While the computer plays blue they count as `other`.
    blueLeft,
    blueUp,
    blueRight,
    blueDown,
    blueThrowUp,
    handOverBlue,
    // The key that shows the match records, and hides them.
    f3,
};
