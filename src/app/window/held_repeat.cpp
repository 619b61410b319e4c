// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/held_repeat.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <chrono>

namespace {
using namespace std::chrono_literals;

// Qt reports the desktop's repeat rate but not its delay; this is the usual one.
constexpr auto repeatDelay = 500ms;

std::chrono::milliseconds repeatInterval() {
    const int perSecond = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    return std::chrono::milliseconds(1000 / (perSecond > 0 ? perSecond : 30));
}
}  // namespace

HeldRepeat::HeldRepeat(std::function<void()> repeat) : repeat_(std::move(repeat)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        timer_.start(repeatInterval());
        repeat_();
    });
}

void HeldRepeat::pressed() { timer_.start(repeatDelay); }
