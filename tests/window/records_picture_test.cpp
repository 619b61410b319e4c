// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "drawing/pictures.h"
#include "drawing/text_page.h"
#include "game_language.h"
#include "started_window.h"

// F3 on the real window, in every language: the records page shows where the
// rules show, every line whole and clear of the controls that stay on top,
// drawn for the display's device pixels at 1x, 2x and a full-screen factor.
namespace {

const std::string records =
    "2026-05-01T14:03:07+02:00,computer,person,Y,150,10,100,21,17,312,14\n"
    "2026-05-02T14:03:07+02:00,computer,person,Y,150,10,100,3,21,312,9\n"
    "2026-05-03T14:03:07+02:00,computer,person,Y,150,30,100,21,20,312,40\n"
    "2026-05-04T14:03:07+02:00,person,person,Y,150,30,100,21,20,312,40\n";

int inkedPixels(const QImage& page, const QRect& device) {
    int inked = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) inked += page.pixel(x, y) != qRgb(0, 0, 0);
    return inked;
}

class RecordsPicture : public StartedWindow, public testing::WithParamInterface<std::string> {};

TEST_P(RecordsPicture, ShowsEveryLineWholeClearOfTheControlsAtEveryScale) {
    const GameLanguage language(QString::fromStdString(GetParam()));
    ASSERT_TRUE(language.loaded());
    platform.files["records"] = records;
    QTest::keyClick(native(), Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(Control::recordsPicture); }, 5000));
    EXPECT_FALSE(window.isVisible(Control::rulesPicture));

    const QString text = QString::fromStdString(window.text(Control::recordsPicture));
    EXPECT_TRUE(text.startsWith(QCoreApplication::translate("Records", "Match records")));
    const QStringList lines = text.split(u'\n');
    for (int line = 0; line < lines.size(); ++line)
        EXPECT_LE(lines[line].size(), textPageRoom(line)) << lines[line].toStdString();

    const QRect picture = window.pixelPlace(Control::recordsPicture);
    for (const double ratio : {1.0, 2.0, 1.6}) {
        SCOPED_TRACE(ratio);
        const QImage page = drawRecordsPicture(text, ratio);
        EXPECT_EQ(page.size(), picture.size() * ratio);
        EXPECT_EQ(page.devicePixelRatio(), ratio);
        for (const auto& entry : layout::controls) {
            const bool staysOnTop =
                entry.kind == layout::Kind::textBox || entry.kind == layout::Kind::pushButton;
            if (!staysOnTop || !entry.visibleAtStart) continue;
            const QRect covered =
                window.pixelPlace(entry.control).intersected(picture).translated(-picture.topLeft());
            const QRect device(covered.topLeft() * ratio, covered.size() * ratio);
            EXPECT_EQ(inkedPixels(page, device), 0) << "under " << entry.name;
        }
        // Every line of the text is on the page, in its own row.
        for (int line = 0; line < lines.size(); ++line) {
            if (lines[line].trimmed().isEmpty()) continue;
            const int top = layout::rulesPage::firstLineTop + line * layout::rulesPage::cellHeight;
            const QRect row(0, int(top * ratio), page.width(), int(layout::rulesPage::cellHeight * ratio));
            EXPECT_GT(inkedPixels(page, row), 0) << "not drawn: " << lines[line].toStdString();
        }
    }

    QTest::keyClick(native(), Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(Control::recordsPicture); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordsPicture, testing::ValuesIn(gameLanguages()),
                         [](const auto& language) { return language.param; });

}  // namespace
