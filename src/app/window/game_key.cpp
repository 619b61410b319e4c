// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/game_key.h"

#include <Qt>

namespace {
// Qt gives both Shift keys one code; the keysym tells the left one apart.
constexpr std::uint32_t leftShiftKeysym = 0xffe1;

static_assert(qt_symbol::left == Qt::Key_Left && qt_symbol::up == Qt::Key_Up &&
              qt_symbol::right == Qt::Key_Right && qt_symbol::down == Qt::Key_Down &&
              qt_symbol::space == Qt::Key_Space && qt_symbol::shift == Qt::Key_Shift &&
              qt_symbol::a == Qt::Key_A && qt_symbol::d == Qt::Key_D && qt_symbol::s == Qt::Key_S &&
              qt_symbol::w == Qt::Key_W && qt_symbol::escape == Qt::Key_Escape &&
              qt_symbol::end == Qt::Key_End && qt_symbol::f1 == Qt::Key_F1 && qt_symbol::f35 == Qt::Key_F35);

// Only Left Shift counts as Shift where a place is told by its symbol.
int symbolOf(int qtKey, std::uint32_t nativeVirtualKey) {
    if (qtKey == Qt::Key_Shift && nativeVirtualKey != leftShiftKeysym) return Qt::Key_unknown;
    return qtKey;
}
}  // namespace

KeyPlace pressedPlace(int qtKey, std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey) {
    return {nativeScanCode, symbolOf(qtKey, nativeVirtualKey)};
}

Key gameKey(int qtKey, std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey,
            const KeyPlaces& places) {
    switch (qtKey) {
    case Qt::Key_Escape: return Key::timeout;
    case Qt::Key_End: return Key::quit;
    case Qt::Key_F2: return Key::handOverBlue;
    case Qt::Key_F3: return Key::records;
    case Qt::Key_F4: return Key::controls;
    default: {
        const KeyPlace pressed = pressedPlace(qtKey, nativeScanCode, nativeVirtualKey);
        return places.keyAt(pressed.code, pressed.symbol).value_or(Key::other);
    }
    }
}
