// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_reader/window_accessibility.h"

#include "app/screen_reader/accessible_focus_frame.h"
#include "app/screen_reader/accessible_texts.h"
#include "app/screen_reader/accessible_window.h"

// The factory is installed when the watcher is made, before the window that will query it is
// built.
WindowAccessibility::WindowAccessibility() { installAccessibleInterfaces(); }

void WindowAccessibility::childShows(QWidget& child, Control c, const QString& shown, bool bluePerson) {
    nameForScreenReader(child, c, shown, bluePerson);
}

// A child of the window, which owns it from here on.
void WindowAccessibility::controlsBuilt(QWidget& window) { new AccessibleFocusFrame(window); }

// This tells the screen reader only if the control's name follows its text. nameChanged below
// always tells it.
void WindowAccessibility::captionChanged(QWidget& window, Control c) { tellCaptionChanged(window, c); }

void WindowAccessibility::visibilityChanged(QWidget& window, Control c, bool visible) {
    tellVisibilityChanged(window, c, visible);
}

void WindowAccessibility::nameChanged(QWidget& window, Control c) { tellNameChanged(window, c); }

// The interface is dropped while the window and its painted items can still be read.
void WindowAccessibility::windowGoing(QWidget& window) { forgetAccessibleInterface(window); }
