// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QKeyEvent;
class QWidget;

// F11, or the desktop's own full-screen shortcut; a key held down switches once.
bool isFullScreenKey(const QKeyEvent& event);

// Switches the game's window between its fixed size and the whole screen,
// and back to the size and place it had. The game inside fits itself to
// whatever size the window gets (GameWindow::resizeEvent).
class FullScreen {
public:
    explicit FullScreen(QWidget& window) : window_(window) {}

    bool isOn() const;
    // Before the window shows, the choice takes effect as it shows.
    void set(bool on);

private:
    void enter();
    void leave();

    QWidget& window_;
    QRect windowedPlace_;  // the client area's, as frames may differ in full screen
};
