// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFocusFrame>

// A yellow ring around the control that has the keyboard focus, shown while
// a screen reader follows the game: a sprite or the announcer box shows no
// focus of its own. Without a screen reader it never shows, so the window
// looks as it always did.
class AccessibleFocusFrame final : public QFocusFrame {
public:
    explicit AccessibleFocusFrame(QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    QWidget& window_;
};
