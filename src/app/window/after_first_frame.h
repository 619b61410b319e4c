// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs `then` once, from the event loop, when the window's first frame is
// out: its first repaint has been flushed to the display server. A zero
// timer set before the loop starts fires before that frame, which waits for
// the display server's expose; work that the frame does not need goes here.
// A window that is never exposed runs it after a second all the same.
void afterFirstFrame(QWidget& window, std::function<void()> then);
