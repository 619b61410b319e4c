// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QPainter;
class QRect;

// Qt's raster painter hands a fill or a copy of 96 device rows or more to
// helper threads and waits for them, which for the small patches a tick
// repaints costs more than the painting itself (a sprite's box is 117 rows
// high in full screen on a 2560 x 1600 screen). So an area is painted in
// bands lower than that, each under a clip of its own.
void paintInBands(QPainter& painter, const QRect& area, const std::function<void(const QRect& band)>& paint);
