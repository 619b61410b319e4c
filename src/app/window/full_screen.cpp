// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/full_screen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>

#include "app/window/after_first_frame.h"
#include "app/window/x11_whole_screen.h"

bool isFullScreenKey(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return false;
    return event.key() == Qt::Key_F11 || event.matches(QKeySequence::FullScreen);
}

bool FullScreen::isOn() const { return window_.windowState().testFlag(Qt::WindowFullScreen); }

void FullScreen::set(bool on) {
    if (on == isOn()) return;
    if (on)
        enter();
    else
        leave();
}

void FullScreen::enter() {
    windowedPlace_ = window_.geometry();
    // A window manager keeps a window of fixed size at that size, even in full screen.
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // With no window manager on X11 nobody acts on the full-screen state: the
    // window takes the screen itself, first, as a new geometry drops the state.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window_.screen()) {
        window_.setGeometry(window_.screen()->geometry());
        // A window not shown yet takes Qt's logical size as it shows.
        if (window_.isVisible())
            takeWholeScreenOnX11(window_);
        else
            afterFirstFrame(window_, [this] {
                if (isOn()) takeWholeScreenOnX11(window_);
            });
    }
    window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
}

void FullScreen::leave() {
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    window_.setFixedSize(windowedPlace_.size());
    window_.setGeometry(windowedPlace_);
}
