// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "constants/layout.h"

class QWidget;

// The child windows of the layout: text boxes, push buttons and picture boxes.
QWidget* createChildControl(const layout::ControlLayout& entry, QWidget* parent);

// A text box's text or a button's caption; a picture box has none.
QString childText(const QWidget& widget);
void setChildText(QWidget& widget, const QString& text);
