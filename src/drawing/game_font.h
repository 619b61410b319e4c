// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The one face of every text the game shows: the window's captions and the
// court's lettering alike.
QFont gameFont(int pixelSize, bool bold);
