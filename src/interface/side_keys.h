// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "interface/key.h"
#include "interface/side.h"

// The five things a side's player does.
enum class Move { left, up, right, down, throwUp };

inline constexpr std::array moves{Move::left, Move::up, Move::right, Move::down, Move::throwUp};

// The keys that steer one side's player and make its next throw go up.
struct SideKeys {
    Key left, up, right, down, throwUp;

    constexpr bool owns(Key key) const {
        return key == left || key == up || key == right || key == down || key == throwUp;
    }

    constexpr Key of(Move move) const {
        switch (move) {
        case Move::left: return left;
        case Move::up: return up;
        case Move::right: return right;
        case Move::down: return down;
        case Move::throwUp: return throwUp;
        }
        return Key::other;
    }
};

// Red is always a person's, unless autoplay moves it; blue's keys count only
// while a person plays blue, and every key not blue's is red's, as in the
// one-player game.
inline constexpr SideKeys redKeys{Key::left, Key::up, Key::right, Key::down, Key::throwUp};
inline constexpr SideKeys blueKeys{Key::blueLeft, Key::blueUp, Key::blueRight, Key::blueDown,
                                   Key::blueThrowUp};

constexpr const SideKeys& keysOf(Side side) { return side == Side::red ? redKeys : blueKeys; }
