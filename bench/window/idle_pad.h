// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Gamepads;

// Has the game's pads listen and plugs in one pad of SDL's virtual joystick
// driver, which needs no device, for the game to watch while nothing moves
// it; returns once the game has it, false when SDL2 cannot be had. SDL is
// reached as the game reaches it, at run time, so that a run without a pad
// loads nothing of it.
bool plugInIdlePad(Gamepads& pads);
