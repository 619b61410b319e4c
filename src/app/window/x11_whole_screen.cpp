// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/x11_whole_screen.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
// The X screen's whole area in device pixels, as its root window has it.
QRect rootArea(xcb_connection_t* connection, xcb_window_t window) {
    using Reply = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>;
    // The window's own geometry names its root window, whose geometry is the whole X screen; if
    // either reply is missing, the empty rectangle empties the intersection below and the window
    // is left as it is.
    const Reply own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
                    &std::free);
    if (!own) return {};
    const Reply root(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, own->root), nullptr),
                     &std::free);
    if (!root) return {};
    return {0, 0, root->width, root->height};
}

// Rounds to the nearest pixel, halves away from zero.
int toDevice(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }
}  // namespace

// The screen's logical edges scaled may land half a pixel past the device's:
// the root window bounds them.
void takeWholeScreenOnX11(QWidget& window) {
    // Without an X11 connection or a screen there is nothing to correct.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QScreen* screen = window.screen();
    if (!x11 || !screen) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const QRect logical = screen->geometry();
    const double ratio = screen->devicePixelRatio();
    // Each edge is scaled on its own. Example: a 1366-pixel screen at 1.5 is 911 logical pixels;
    // its right edge lands at lround(1366.5) = 1367, an inclusive right of 1366, and the root's 0
    // to 1365 cuts it back to 1366 wide.
    const QRect device = QRect(QPoint(toDevice(logical.left(), ratio), toDevice(logical.top(), ratio)),
                               QPoint(toDevice(logical.left() + logical.width(), ratio) - 1,
                                      toDevice(logical.top() + logical.height(), ratio) - 1)) &
                         rootArea(connection, id);
    if (device.isEmpty()) return;
    const std::uint32_t values[] = {
        static_cast<std::uint32_t>(device.x()), static_cast<std::uint32_t>(device.y()),
        static_cast<std::uint32_t>(device.width()), static_cast<std::uint32_t>(device.height())};
    // Position and size go to the X server in device pixels, outside Qt's logical sizing; the
    // flush sends the request at once.
    xcb_configure_window(
        connection, id,
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
        values);
    xcb_flush(connection);
}
