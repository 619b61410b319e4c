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
    // Records
    f3,
    other
};
