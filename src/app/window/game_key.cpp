// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/game_key.h"

#include <Qt>

Key gameKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left: return Key::left;
    case Qt::Key_Up: return Key::up;
    case Qt::Key_Right: return Key::right;
    case Qt::Key_Down: return Key::down;
    case Qt::Key_Escape: return Key::escape;
    case Qt::Key_Space: return Key::space;
    case Qt::Key_End: return Key::end;
    case Qt::Key_F3: return Key::f3;
    default: return Key::other;
    }
}
