// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "app/window/held_keys.h"
#include "interface/key.h"
#include "interface/key_places.h"

class FullScreen;
class QEvent;
class QKeyEvent;
class QWindow;
class WindowEvents;

// Where the keyboard's keys go. Every key meant for the game's window passes
// here once, before Qt hands it to the focused control (key preview): the
// full-screen key switches the window, and every key, that one too, reaches
// the game as its game key while the game's key preview is on. While a person
// plays blue, both people's movement keys are held and repeated here
// (HeldKeys); with the computer on blue, the desktop's repeats reach the game
// as they come. The quit prompt's keys are its own but the full-screen key.
class KeyRouter final {
public:
    // `game` is whoever hears the window's events now; `fullScreen` is the window's.
    KeyRouter(std::function<WindowEvents&()> game, FullScreen& fullScreen);

    // An event of the game's own window: a key pressed or let go, or the focus gone.
    void windowEvent(const QEvent& event);
    // An event of the quit prompt's window; true for the key taken from it.
    bool promptEvent(QWindow* prompt, const QEvent& event);
    // A game key pressed on the keyboard or by other means (a pad): with key
    // preview on it reaches the game.
    void keyDown(Key key);
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // Blue went from the computer to a person or back.
    void blueChangedHands();
    // The sides' keys in force, changed at once.
    const KeyPlaces& keyPlaces() const { return places_; }
    void setKeyPlaces(const KeyPlaces& places) { places_ = places; }
    // Every held key let go, as if released.
    void releaseHeld() { heldKeys_.releaseAll(); }
    // Whether this key is held and repeated here.
    bool repeats(Key key) const { return heldKeys_.held(key); }

private:
    void keyPressed(const QKeyEvent& key);
    void keyReleased(const QKeyEvent& key);
    void switchFullScreen();
    bool bluePlayedByPerson() const;

    std::function<WindowEvents&()> game_;
    FullScreen& fullScreen_;
    bool keyPreview_ = false;
    KeyPlaces places_ = defaultKeyPlaces;
    HeldKeys heldKeys_{[this](Key key) { keyDown(key); }};  // while a person plays blue
};
