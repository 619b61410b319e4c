// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

class GameWindow;

// Switches the window into full screen or back, and returns the seconds until
// the first frame at the new size has gone to the display server; nothing if
// none came within five seconds.
std::optional<double> secondsToFrameAfterSwitch(GameWindow& window, bool fullScreen);
