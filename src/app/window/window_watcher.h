// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/controls.h"

class QString;
class QWidget;

// Follows the window for a player who hears it rather than sees it (the
// screen reader, wired in main()): the window tells it what it builds and
// what changes, and it reads the rest through ShownControls.
class WindowWatcher {
public:
    // A child window as it is built and whenever its text is set: `shown` is
    // what it shows now.
    virtual void childShows(QWidget& child, Control c, const QString& shown) = 0;
    // Every child window is built; none has the focus yet.
    virtual void controlsBuilt(QWidget& window) = 0;
    // A painted item's caption changed, or it showed or hid.
    virtual void captionChanged(QWidget& window, Control c) = 0;
    virtual void visibilityChanged(QWidget& window, Control c, bool visible) = 0;
    // A person took blue over from the computer, or gave it back; blue's child
    // windows are shown again right after.
    virtual void bluePlayerChanged(QWidget& window, bool person) = 0;
    // The window is being taken apart and is still whole.
    virtual void windowGoing(QWidget& window) = 0;

protected:
    ~WindowWatcher() = default;
};
