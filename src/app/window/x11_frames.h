// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Call before the QApplication is made. On X11, sends each frame's pixels
// with its request instead of through shared memory, unless the user chose
// otherwise with QT_XCB_NO_MITSHM.
void sendFramesWithRequests();

// Call once the QApplication is made: unsets the variable that
// sendFramesWithRequests set, so that no program the game starts inherits it.
void unsetFramesVariable();
