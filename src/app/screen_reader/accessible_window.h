// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/controls.h"

class GameWindow;

// Lets a screen reader see the whole window: the items it paints as children
// beside its child windows, and the announcer box as a notification. Once per
// program, before the first window is built.
void installAccessibleInterfaces();

// Drops the window's interface while the window is whole: its painted items
// read the window, which is taken apart before Qt would drop it.
void forgetAccessibleInterface(GameWindow& window);

// Tells a screen reader that a painted item's caption or visibility changed.
// Child windows tell it themselves.
void tellCaptionChanged(GameWindow& window, Control c);
void tellVisibilityChanged(GameWindow& window, Control c, bool visible);
