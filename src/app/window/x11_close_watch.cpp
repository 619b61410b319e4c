// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/x11_close_watch.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

namespace {
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    using Reply = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>;
    const Reply reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Set in the type of an event another client sent (the window manager's
// close, for one).
constexpr std::uint8_t sentBit = 0x80;
}  // namespace

X11CloseWatch::X11CloseWatch(const QWidget& window, std::function<void()> closed)
    : window_(window), closed_(std::move(closed)) {
    // The offscreen platform answers as X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    protocols_ = atom(connection, "WM_PROTOCOLS");
    deleteWindow_ = atom(connection, "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
}

X11CloseWatch::~X11CloseWatch() {
    if (installed_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Taken here, so that Qt does not hand the close on to the window as well.
bool X11CloseWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !isWindowClose(message)) return false;
    closed_();
    return true;
}

// Only the window's X window as it is now: one Qt replaces and destroys itself is no end.
bool X11CloseWatch::isWindowClose(const void* event) const {
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    if (id == XCB_WINDOW_NONE) return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    switch (generic->response_type & ~sentBit) {
    case XCB_DESTROY_NOTIFY: return static_cast<const xcb_destroy_notify_event_t*>(event)->window == id;
    case XCB_CLIENT_MESSAGE: {
        const auto* client = static_cast<const xcb_client_message_event_t*>(event);
        return client->window == id && client->type == protocols_ && client->format == 32 &&
               client->data.data32[0] == deleteWindow_;
    }
    default: return false;
    }
}
