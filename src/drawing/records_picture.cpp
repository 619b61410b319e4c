// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match records as a page like the rules': the text the game composed,
// one line to a row. The game breaks the records into pages and lines that
// fit the page (Game::recordsPages).

#include "drawing/pictures.h"

#include "constants/layout.h"
#include "drawing/text_page.h"

QImage drawRecordsPicture(const QString& text, double ratio) {
    return drawTextPage(ratio, text.split(u'\n'),
                        [](int, const QString&) { return layout::rulesPage::lineStart; });
}
