// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/controls.h"

class QWidget;

// Lets a screen reader see the whole window: the items it paints as children
// beside its child windows, and the announcer box as a notification. Before
// the window is built, whose first title and texts already ask Qt for these;
// Qt keeps the one factory however often it is installed.
void installAccessibleInterfaces();

// Drops the window's interface while the window is whole: its painted items
// read the window, which is taken apart before Qt would drop it.
void forgetAccessibleInterface(QWidget& window);

// Tells a screen reader that a painted item's caption or visibility changed.
// Child windows tell it themselves.
void tellCaptionChanged(QWidget& window, Control c);
void tellNameChanged(QWidget& window, Control c);
void tellVisibilityChanged(QWidget& window, Control c, bool visible);
