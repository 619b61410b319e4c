// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/window/window_watcher.h"

// What a screen reader hears of the game's window: the window's watcher, made
// before the window (main() wires them). It names the child windows, rings the
// focused one, and tells of the painted items as they change.
class WindowAccessibility final : public WindowWatcher {
public:
    WindowAccessibility();

    void childShows(QWidget& child, Control c, const QString& shown, bool bluePerson) override;
    void controlsBuilt(QWidget& window) override;
    void captionChanged(QWidget& window, Control c) override;
    void visibilityChanged(QWidget& window, Control c, bool visible) override;
    void nameChanged(QWidget& window, Control c) override;
    void windowGoing(QWidget& window) override;
};
