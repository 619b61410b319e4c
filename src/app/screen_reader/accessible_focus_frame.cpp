// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_reader/accessible_focus_frame.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

AccessibleFocusFrame::AccessibleFocusFrame(QWidget& window) : QFocusFrame(&window), window_(window) {
    // Hidden until it has a control to ring: a child shows with its window.
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

// The frame stands in the margin the style leaves around the control, and
// follows it as it moves.
void AccessibleFocusFrame::follow(QWidget* focused) {
    const bool ours = focused && focused->parentWidget() == &window_;
    setWidget(ours && QAccessible::isActive() ? focused : nullptr);
}

void AccessibleFocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::yellow, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
