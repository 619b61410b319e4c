// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the keyboard is in one of the game's own windows (its window or its
// quit prompt) now, and not in a program the player turned to.
bool keyboardHere();
