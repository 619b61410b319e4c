// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "app/window/scaled_picture.h"
#include "constants/layout.h"

// An opaque box that shows its picture from the top-left corner, clipped to the
// box, and can take the keyboard focus.
class PictureBox final : public QWidget {
public:
    // Without a picture the box shows the plain colour.
    PictureBox(layout::Picture picture, QColor plain, QWidget* parent);

    // The factor the game is scaled by (full screen): the picture is drawn for it.
    void setFactor(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture picture_;
    QColor plain_;
    double factor_ = 1;
    std::optional<QColor> margin_;
};
