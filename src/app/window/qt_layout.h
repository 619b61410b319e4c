// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include <string_view>

#include "constants/layout.h"

// The layout table's values in Qt's own types.
QFont uiFont(layout::Font font);
QColor toColour(layout::Rgb rgb);
QRect pixelRect(layout::Twips twips);
// A text of the table as the player reads it.
QString shownText(std::string_view english);
// A text that shows a speed box's bounds at %1 and %2; without bounds, as it is.
QString withSpeedBounds(const QString& text, std::optional<SpeedBounds> bounds);
