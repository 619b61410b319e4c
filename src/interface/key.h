// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a key does in the game; a key that does nothing is `other`. Which key
// does what is the window's to say (interface/key_places.h for the sides' keys).
enum class Key {
    // Red's player: the four moves, and the next throw up.
    left,
    up,
    right,
    down,
    timeout,
    throwUp,
    quit,
    other,
    // A second person's player on blue, and handing blue to them or back to
    // the computer. While the computer plays blue they count as `other`.
    blueLeft,
    blueUp,
    blueRight,
    blueDown,
    blueThrowUp,
    handOverBlue,
    // Shows the match records, and hides them.
    records,
    // In a timeout, shows the page of each side's keys.
    controls,
};
