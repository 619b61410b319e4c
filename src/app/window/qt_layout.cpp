// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/qt_layout.h"

#include <QCoreApplication>
#include <cmath>

#include "drawing/game_font.h"

namespace {
// The layout is fixed in pixels, so points are taken at 96 dots per inch
// whatever the screen reports.
int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96 / 72)); }
}  // namespace

QFont uiFont(layout::Font font) { return gameFont(pointsToPixels(font.points), font.bold); }

QColor toColour(layout::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QString shownText(std::string_view english) {
    const QByteArray source(english.data(), static_cast<qsizetype>(english.size()));
    return QCoreApplication::translate(layout::textContext, source.constData());
}

QString withSpeedBounds(const QString& text, std::optional<SpeedBounds> bounds) {
    if (!bounds) return text;
    return text.arg(QString::number(bounds->low), QString::number(bounds->high));
}

QRect pixelRect(layout::Twips twips) {
    const layout::Pixels p = layout::toPixels(twips);
    return {p.left, p.top, p.width, p.height};
}
