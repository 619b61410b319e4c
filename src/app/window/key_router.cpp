// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/key_router.h"

#include <QKeyEvent>
#include <QWindow>
#include <utility>

#include "app/window/full_screen.h"
#include "app/window/game_key.h"
#include "interface/window_events.h"

KeyRouter::KeyRouter(std::function<WindowEvents&()> game, FullScreen& fullScreen)
    : game_(std::move(game)), fullScreen_(fullScreen) {}

void KeyRouter::windowEvent(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: return keyPressed(static_cast<const QKeyEvent&>(event));
    case QEvent::KeyRelease: return keyReleased(static_cast<const QKeyEvent&>(event));
    // A key let go in another window is never seen released here.
    case QEvent::FocusOut: return heldKeys_.releaseAll();
    default: return;
    }
}

// The full-screen key switches the window behind the prompt; the prompt
// stays in front, with the keyboard.
bool KeyRouter::promptEvent(QWindow* prompt, const QEvent& event) {
    if (!prompt || event.type() != QEvent::KeyPress || !isFullScreenKey(static_cast<const QKeyEvent&>(event)))
        return false;
    switchFullScreen();
    prompt->raise();
    prompt->requestActivate();
    return true;
}

// Whatever the game is doing, and the game hears the key as any other.
void KeyRouter::keyPressed(const QKeyEvent& key) {
    if (isFullScreenKey(key)) switchFullScreen();
    const Key pressed = gameKey(key.key(), key.nativeScanCode(), key.nativeVirtualKey(), places_);
    if (!bluePlayedByPerson() || !heldKeys_.pressed(pressed, key.isAutoRepeat())) keyDown(pressed);
}

void KeyRouter::keyReleased(const QKeyEvent& key) {
    if (bluePlayedByPerson())
        heldKeys_.released(gameKey(key.key(), key.nativeScanCode(), key.nativeVirtualKey(), places_),
                           key.isAutoRepeat());
}

void KeyRouter::keyDown(Key key) {
    if (keyPreview_) game_().keyDown(key);
}

void KeyRouter::blueChangedHands() {
    if (!bluePlayedByPerson()) heldKeys_.releaseAll();
}

void KeyRouter::switchFullScreen() { fullScreen_.set(!fullScreen_.isOn()); }

bool KeyRouter::bluePlayedByPerson() const { return game_().bluePlayedByPerson(); }
