// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_reader/accessible_painted_item.h"

#include <QWidget>

#include "app/screen_reader/accessible_texts.h"
#include "app/window/shown_controls.h"
#include "constants/layout.h"

// The item keeps references to the window and to ShownControls, so it must not outlive them. Every
// query below reads them afresh, so a change of the control's text, place or visibility needs no
// update here.
AccessiblePaintedItem::AccessiblePaintedItem(QWidget& window, const ShownControls& shown, Control control)
    : window_(window), shown_(shown), control_(control) {}

QWindow* AccessiblePaintedItem::window() const { return window_.windowHandle(); }

// The parent is whatever interface Qt holds for the window. With the factory in
// accessible_window.cpp that is the game window's interface, which lists this item among its
// children.
QAccessibleInterface* AccessiblePaintedItem::parent() const {
    return QAccessible::queryAccessibleInterface(&window_);
}

// Both texts are built from the control's current shown text and from who plays blue, so a score
// box's name carries the score it shows now. Any other kind of text is empty.
QString AccessiblePaintedItem::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return accessibleName(control_, QString::fromStdString(shown_.text(control_)),
                              shown_.bluePlayedByPerson());
    case QAccessible::Description:
        return accessibleDescription(control_, QString::fromStdString(shown_.text(control_)),
                                     shown_.bluePlayedByPerson());
    default: return {};
    }
}

// pixelPlace is in window coordinates, but a screen reader works in screen coordinates. Only the
// top-left corner is mapped: a place at (10, 20) in a window whose origin lies at (100, 200) on
// screen becomes (110, 220), with the same size.
QRect AccessiblePaintedItem::rect() const {
    const QRect place = shown_.pixelPlace(control_);
    return {window_.mapToGlobal(place.topLeft()), place.size()};
}

// A label reads as static text; every other painted kind, such as the ball, reads as a graphic.
QAccessible::Role AccessiblePaintedItem::role() const {
    return layout::entry(control_).kind == layout::Kind::label ? QAccessible::StaticText
                                                               : QAccessible::Graphic;
}

// invisible follows the control's shown state, so a hit test skips a hidden item. readOnly is
// always set, because a painted item takes no input.
QAccessible::State AccessiblePaintedItem::state() const {
    QAccessible::State state;
    state.invisible = !shown_.isVisible(control_);
    state.readOnly = true;
    return state;
}
