// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/key.h"

// What the window reports to the game: keys, clicks, the tick timer, the
// close button and the focus going to another program; and what it asks of
// the game: who plays blue. The window holds the game only through this.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    // Every key-down while key preview is on, before any control sees it.
    virtual void keyDown(Key key) = 0;
    // The tick timer's slot.
    virtual void timerExpired() = 0;
    // A click on the timeout label.
    virtual void toggleTimeout() = 0;
    virtual void donateClicked() = 0;
    virtual void instructionsClicked() = 0;
    // The title bar's close button.
    virtual void windowClosed() = 0;
    // The focus went to another program; the game's own windows, the quit
    // prompt among them, do not count.
    virtual void focusLost() = 0;

    // A second person plays blue, not the computer.
    virtual bool bluePlayedByPerson() const = 0;
};

// Events that go nowhere, and the computer on blue: where the window's events
// go until a game is attached, and the base of a listener that hears only
// some of them.
class NoWindowEvents : public WindowEvents {
public:
    void keyDown(Key) override {}
    void timerExpired() override {}
    void toggleTimeout() override {}
    void donateClicked() override {}
    void instructionsClicked() override {}
    void windowClosed() override {}
    void focusLost() override {}
    bool bluePlayedByPerson() const override { return false; }
};
