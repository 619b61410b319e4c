// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>

#include "constants/layout.h"

// One of the game's pictures, drawn for the display it shows on: the first
// time it is asked for, so that a picture never shown costs nothing, and again
// only when the display's device pixel ratio changes (the window went to a
// screen of another scale) or the game is scaled by another factor (full
// screen). It is drawn for ratio x factor device pixels to the layout's pixel
// and tagged with the ratio, so that it shows at the factor times its layout
// size, one picture pixel to one device pixel.
class ScaledPicture {
public:
    explicit ScaledPicture(layout::Picture which) : which_(which) {}

    // Null for Picture::none, or when the picture cannot be drawn. The
    // records picture draws `text`, and is drawn again when it changes.
    const QPixmap& at(double ratio, double factor = 1, const QString& text = {});

private:
    layout::Picture which_;
    QPixmap pixmap_;
    double factor_ = 1;
    QString text_;
};
