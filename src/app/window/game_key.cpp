// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/game_key.h"

#include <Qt>

namespace {
// Qt gives both Shift keys one code; the keysym tells the left one apart.
constexpr std::uint32_t leftShiftKeysym = 0xffe1;
}  // namespace

Key gameKey(int qtKey, std::uint32_t nativeVirtualKey) {
    switch (qtKey) {
    case Qt::Key_Left: return Key::left;
    case Qt::Key_Up: return Key::up;
    case Qt::Key_Right: return Key::right;
    case Qt::Key_Down: return Key::down;
    case Qt::Key_Escape: return Key::escape;
    case Qt::Key_Space: return Key::space;
    case Qt::Key_End: return Key::end;
    case Qt::Key_A: return Key::blueLeft;
    case Qt::Key_W: return Key::blueUp;
    case Qt::Key_D: return Key::blueRight;
    case Qt::Key_S: return Key::blueDown;
    case Qt::Key_Shift: return nativeVirtualKey == leftShiftKeysym ? Key::blueThrowUp : Key::other;
    case Qt::Key_F2: return Key::handOverBlue;
    case Qt::Key_F3: return Key::f3;
    default: return Key::other;
    }
}
