// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match records as a page like the rules': the text the game composed,
// one line to a row.

#include "drawing/pictures.h"

#include "constants/layout.h"
#include "drawing/text_page.h"

namespace {
using namespace layout::rulesPage;
constexpr int rows = (picture.height - firstLineTop) / cellHeight;
}  // namespace

// Rows past the page and columns past a line's room are left out rather
// than drawn under the controls.
QImage drawRecordsPicture(const QString& text, double ratio) {
    QStringList lines = text.split(u'\n').mid(0, rows);
    for (int line = 0; line < lines.size(); ++line) lines[line].truncate(textPageRoom(line));
    return drawTextPage(ratio, lines, [](int, const QString&) { return lineStart; });
}
