// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// On X11, gives the window exactly the device pixels of its screen. Qt sizes a
// window in logical pixels, and at a fractional scale no whole logical width
// may come back to the screen's (1366 / 1.5 = 910.67: 911 logical pixels are
// 1367 device pixels). Elsewhere it does nothing.
void takeWholeScreenOnX11(QWidget& window);
