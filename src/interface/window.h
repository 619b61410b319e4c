// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "interface/controls.h"

// What the game's procedures do to the window. Positions are logical units
// (x in twips, y in 0.81 twips); the window turns them into pixels.
class Window {
public:
    virtual ~Window() = default;

    // A text box's text or a label's caption.
    virtual std::string text(Control c) const = 0;
    virtual void setText(Control c, const std::string& text) = 0;

    virtual bool isVisible(Control c) const = 0;
    virtual void setVisible(Control c, bool visible) = 0;

    // Moves a sprite or the ball to a Left and Top; its size stays.
    virtual void move(Control c, double left, double top) = 0;
    virtual void setFocus(Control c) = 0;

    virtual bool timerEnabled() const = 0;
    virtual void setTimerEnabled(bool enabled) = 0;

    // With key preview on, every key-down reaches keyDown first.
    virtual void setKeyPreview(bool on) = 0;
    virtual void show() = 0;
    // Shows the window, raises it and gives it the keyboard: at start-up, and
    // after that only while the game has the keyboard already (its quit
    // prompt may), never taking it from another program the player turned to.
    virtual void showAndActivate() = 0;

    // Blue went from the computer to a person or back: the window asks the
    // game who plays it now (WindowEvents::bluePlayedByPerson), and a screen
    // reader names a person's controls Player 2's.
    virtual void blueChangedHands() = 0;

    // Shows the page where the players see and change each side's keys; no
    // key reaches the game while it shows.
    virtual void showControls() = 0;
};
