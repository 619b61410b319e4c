// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>

#include "interface/controls.h"

class QWidget;
class ShownControls;

// A label, the rules picture or the ball as a screen reader sees it: the
// window paints them, so they have no widget to lend them Qt's own interface.
class AccessiblePaintedItem final : public QAccessibleInterface {
public:
    AccessiblePaintedItem(QWidget& window, const ShownControls& shown, Control control);

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    Control control() const { return control_; }

private:
    QWidget& window_;
    const ShownControls& shown_;
    Control control_;
};
