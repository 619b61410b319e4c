// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/pad_press.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <optional>

#include "app/window/game_window.h"

namespace {
std::optional<Key> blueKeyFor(PadPress press) {
    switch (press) {
    case PadPress::left: return Key::blueLeft;
    case PadPress::up: return Key::blueUp;
    case PadPress::right: return Key::blueRight;
    case PadPress::down: return Key::blueDown;
    case PadPress::a: return Key::blueThrowUp;
    default: return std::nullopt;
    }
}

// Start, Back and Y are the game's, whichever side presses them.
std::optional<Key> gameKeyFor(PadPress press, Side side) {
    if (side == Side::blue)
        if (const auto key = blueKeyFor(press)) return key;
    switch (press) {
    case PadPress::left: return Key::left;
    case PadPress::up: return Key::up;
    case PadPress::right: return Key::right;
    case PadPress::down: return Key::down;
    case PadPress::a: return Key::space;
    case PadPress::start: return Key::escape;
    case PadPress::back: return Key::end;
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
