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
    // A child window as it is built, whenever its text is set and whenever
    // blue changes hands: `shown` is what it shows now, and `bluePerson`
    // whether a person plays blue now.
    virtual void childShows(QWidget& child, Control c, const QString& shown, bool bluePerson) = 0;
    // Every child window is built; none has the focus yet.
    virtual void controlsBuilt(QWidget& window) = 0;
    // A painted item's caption changed, or it showed or hid.
    virtual void captionChanged(QWidget& window, Control c) = 0;
    virtual void visibilityChanged(QWidget& window, Control c, bool visible) = 0;
    // A painted item of blue's has a new name: blue changed hands.
    virtual void nameChanged(QWidget& window, Control c) = 0;
    // The window is being taken apart and is still whole.
    virtual void windowGoing(QWidget& window) = 0;

protected:
    ~WindowWatcher() = default;
};
