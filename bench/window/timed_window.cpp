// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timed_window.h"

// Every pause ends by hiding player 1's catch pose; the announcer box is shown
// for the length of its wait.
void TimedWindow::setVisible(Control c, bool visible) {
    target_.setVisible(c, visible);
    if (c == Control::playerCatchPose && !visible) log_.pauseEnded();
    if (c == Control::announcerBox) visible ? log_.announcerShown() : log_.announcerHidden();
}
