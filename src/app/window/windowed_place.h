// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the game's window opens on a screen: at the game's own size, its
// client area centred in the screen's available area; or, where the area
// cannot hold it and its frame, fitted by one factor below 1 (ScreenFit).
QRect windowedPlace(const QRect& available, QSize frame);

// How much the window manager's frame adds to the window's width and height:
// the frame's own once it is known, a modest allowance before.
QSize frameExtent(const QWidget& window);
