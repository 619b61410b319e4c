// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class GameWindow;
class Platform;

// Each side's keys as the players chose them: read from the controls file
// once, at start (no file, the defaults), and written whole at each change
// made on the controls page. A file that cannot be written keeps the change
// for this game only, and says so on the standard error.
void keepControls(GameWindow& window, Platform& platform);
