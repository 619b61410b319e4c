// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/side.h"

class GameWindow;

// What a pad can press: the four directions and the five buttons the game uses.
enum class PadPress { left, up, right, down, a, b, start, back, y };

// A press goes where the keyboard's would: to the quit prompt while it is
// open (A is Enter, B and Start are Escape, the rest does nothing there), else
// to the game as the key it stands for on the pad's side while its window is
// active. It never reaches a text box, so a pad types nothing into the settings.
void deliverPadPress(PadPress press, Side side, GameWindow& window);
