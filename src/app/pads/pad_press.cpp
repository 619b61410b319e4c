// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/pad_press.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <optional>

#include "app/window/game_window.h"
#include "interface/side_keys.h"

namespace {
// The pad's directions and A are its side's moves; Start, Back and Y are the
// game's, whichever side presses them.
std::optional<Key> gameKeyFor(PadPress press, Side side) {
    const SideKeys& keys = keysOf(side);
    switch (press) {
    case PadPress::left: return keys.left;
    case PadPress::up: return keys.up;
    case PadPress::right: return keys.right;
    case PadPress::down: return keys.down;
    case PadPress::a: return keys.throwUp;
    case PadPress::start: return Key::timeout;
    case PadPress::back: return Key::quit;
    case PadPress::y: return Key::handOverBlue;
    case PadPress::b: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Qt::Key> promptKeyFor(PadPress press) {
    switch (press) {
    case PadPress::a: return Qt::Key_Return;
    case PadPress::b:
    case PadPress::start: return Qt::Key_Escape;
    default: return std::nullopt;
    }
}

// Through the dialog's window, as a key from the keyboard comes.
void typeInto(QWindow* dialog, Qt::Key key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &event);
    }
}
}  // namespace

void deliverPadPress(PadPress press, Side side, GameWindow& window) {
    if (QWidget* prompt = QApplication::activeModalWidget()) {
        if (const auto key = promptKeyFor(press); key && prompt->windowHandle())
            typeInto(prompt->windowHandle(), *key);
        return;
    }
    if (const auto key = gameKeyFor(press, side); key && window.isActiveWindow()) window.keyDown(*key);
}
