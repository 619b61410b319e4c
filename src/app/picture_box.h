#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// An opaque box that shows its picture from the top-left corner, clipped to the
// box, and can take the keyboard focus.
class PictureBox final : public QWidget {
public:
    // Without a picture the box shows the plain colour.
    PictureBox(QPixmap picture, QColor plain, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor margin_;
};
