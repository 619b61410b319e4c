// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

// The two ends of the game's window that Qt does not pass on under X11: the
// close button while the quit prompt, a modal dialog, shows (Qt drops a close
// of a window a modal dialog blocks), and the window destroyed by another
// program (xdotool windowclose), after which the game would run on with no
// window. Both are the window's close to the game; with no modal dialog Qt
// would pass the close on, and it comes here all the same.
class X11CloseWatch final : public QAbstractNativeEventFilter {
public:
    // Watches the window's X window from here on, under X11 only; `closed` runs at either end.
    X11CloseWatch(const QWidget& window, std::function<void()> closed);
    ~X11CloseWatch() override;
    X11CloseWatch(const X11CloseWatch&) = delete;
    X11CloseWatch& operator=(const X11CloseWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isWindowClose(const void* event) const;

    const QWidget& window_;
    std::function<void()> closed_;
    bool installed_ = false;
    std::uint32_t protocols_ = 0;     // the WM_PROTOCOLS atom
    std::uint32_t deleteWindow_ = 0;  // the WM_DELETE_WINDOW atom
};
