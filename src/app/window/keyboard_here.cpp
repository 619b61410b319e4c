// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/keyboard_here.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
// On X11 Qt hears of the focus gone to another program only some 400 ms
// after it went, in case it comes back at once: the server says where it is now.
bool x11FocusHere(xcb_connection_t* connection) {
    using Reply = std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)>;
    const Reply focus(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
                      &std::free);
    if (!focus) return false;
    const QWindowList windows = QGuiApplication::allWindows();
    return std::ranges::any_of(windows, [&](const QWindow* window) {
        return window->handle() && static_cast<xcb_window_t>(window->winId()) == focus->focus;
    });
}
}  // namespace

bool keyboardHere() {
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return false;
    // The offscreen platform answers as X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return !connection || x11FocusHere(connection);
}
