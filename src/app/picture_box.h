#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "app/scaled_picture.h"
#include "layout/layout.h"

// An opaque box that shows its picture from the top-left corner, clipped to the
// box, and can take the keyboard focus.
class PictureBox final : public QWidget {
public:
    // Without a picture the box shows the plain colour.
    PictureBox(layout::Picture picture, QColor plain, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture picture_;
    QColor plain_;
    std::optional<QColor> margin_;
};
