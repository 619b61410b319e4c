// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/windowed_place.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "constants/layout.h"

namespace {
// Borders and a title bar, as most desktops draw them.
constexpr QSize frameAllowance(8, 32);
}  // namespace

// The client area stays centred, as the frame's top and left may be where the
// window is placed or not, so the room is for a whole frame on each side.
QRect windowedPlace(const QRect& available, QSize frame) {
    const QSize room = available.size() - 2 * frame;
    const double factor = std::min({1.0, static_cast<double>(room.width()) / layout::clientWidth,
                                    static_cast<double>(room.height()) / layout::clientHeight});
    // Whole pixels within the room: the game's proportions to under a pixel.
    const QSize size(std::max(1, static_cast<int>(std::floor(layout::clientWidth * factor))),
                     std::max(1, static_cast<int>(std::floor(layout::clientHeight * factor))));
    const QRect client(QPoint(), size);
    return client.translated(available.center() - client.center());
}

QSize frameExtent(const QWidget& window) {
    const QSize known = window.frameGeometry().size() - window.geometry().size();
    return known.isEmpty() ? frameAllowance : known;
}
