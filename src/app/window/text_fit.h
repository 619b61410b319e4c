// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/window/screen_fit.h"
#include "constants/layout.h"

class QWidget;

// The font a control shows its texts in: the layout's, scaled with the game,
// and a pixel smaller at a time while a text would not fit. Small fonts are
// hinted to whole pixels, so their text runs wider than the factor scales the
// boxes; at the game's own size every text fits as it is.
QFont fittedFont(const ScreenFit& fit, layout::Font font, const std::function<bool(const QFont&)>& fits);

// A label's caption wraps at its box's width and is cut at its edges.
bool labelFits(const QRect& box, const QFont& font, const QString& caption);

// A text box's texts on one line, a button's caption, or a multi-line box's
// lines one above the other, inside the frame and margins the control draws
// them in.
bool childTextFits(const QWidget& child, const QFont& font, const QStringList& texts);

// A text box's frame and the margins inside it, scaled with the game where
// it stands smaller than its own size: at a third of it they would leave no
// room for a digit. A multi-line box's margin is scaled alike.
void fitMargins(QWidget& child, double factor);

// The texts a text box may show on one line: its text at start, Y and N,
// and a speed box's bounds.
QStringList oneLineTexts(const layout::ControlLayout& entry);
