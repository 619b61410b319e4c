// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/game_font.h"

// The layout's face, "MS Sans Serif", is a Windows bitmap font. DejaVu Sans is on
// every Debian desktop; it runs wider, so it is narrowed to keep the captions
// inside their fixed boxes.
QFont gameFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStretch(QFont::SemiCondensed);
    return font;
}
