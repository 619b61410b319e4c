// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_reader/accessible_painted_item.h"

#include "app/screen_reader/accessible_texts.h"
#include "app/window/game_window.h"

AccessiblePaintedItem::AccessiblePaintedItem(GameWindow& window, Control control)
    : window_(window), control_(control) {}

QWindow* AccessiblePaintedItem::window() const { return window_.windowHandle(); }

QAccessibleInterface* AccessiblePaintedItem::parent() const {
    return QAccessible::queryAccessibleInterface(&window_);
}

QString AccessiblePaintedItem::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: return accessibleName(control_, QString::fromStdString(window_.text(control_)));
    case QAccessible::Description: return accessibleDescription(control_);
    default: return {};
    }
}

QRect AccessiblePaintedItem::rect() const {
    const QRect place = window_.pixelPlace(control_);
    return {window_.mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role AccessiblePaintedItem::role() const {
    return layout::entry(control_).kind == layout::Kind::label ? QAccessible::StaticText
                                                               : QAccessible::Graphic;
}

QAccessible::State AccessiblePaintedItem::state() const {
    QAccessible::State state;
    state.invisible = !window_.isVisible(control_);
    state.readOnly = true;
    return state;
}
