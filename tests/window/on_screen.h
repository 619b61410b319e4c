// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QRect>
#include <QTransform>

#include "app/window/game_window.h"
#include "drawing/pictures.h"

// A logical rectangle in the device pixels of a display at ratio.
inline QRect devicePixels(const QRect& logical, double ratio) {
    return deviceRect(logical, QTransform::fromScale(ratio, ratio));
}

inline QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What the window has on screen, in device pixels: its backing store, which
// the offscreen platform keeps as an image. Repaints that miss a device pixel
// show here, where a fresh grab() would paint it all anew.
inline QImage onScreen(GameWindow& window, const QRect& logical) {
    QPaintDevice* store = window.backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) return {};
    // A copy of the pixels: at a scale other than 1 the image only wraps them.
    return opaque(static_cast<QImage*>(store)->copy(devicePixels(logical, window.devicePixelRatio())));
}
