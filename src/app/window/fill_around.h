// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QPainter;
class QPixmap;
class QRect;

// Fills the part of `area` that `picture`, drawn next at the painter's origin,
// will not cover, so that no pixel is painted twice. A null picture covers
// nothing.
void fillAroundPicture(QPainter& painter, const QRect& area, const QPixmap& picture, const QColor& colour);

// Fills the part of `area` outside `covered`.
void fillAround(QPainter& painter, const QRect& area, const QRect& covered, const QColor& colour);
