// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <string>
#include <vector>

#include "drawing/pictures.h"
#include "files/match_record.h"
#include "game_language.h"
#include "started_window.h"

// F3 on the real window, in every language: the records pages show where the
// rules show, one after the other, every line whole and clear of the controls
// that stay on top, drawn for the display's device pixels at 1x, 2x and a
// full-screen factor.
namespace {

using namespace layout::rulesPage;

const std::string fewRecords =
    "2026-05-01T14:03:07+02:00,computer,person,Y,150,10,100,21,17,312,14\n"
    "2026-05-02T14:03:07+02:00,computer,person,Y,150,10,100,3,21,312,9\n"
    "2026-05-03T14:03:07+02:00,computer,person,Y,150,30,100,21,20,312,40\n"
    "2026-05-04T14:03:07+02:00,person,person,Y,150,30,100,21,20,312,40\n";

// `count` matches at a computer speed, or between two people, won or lost by red.
std::string matches(int count, double computerSpeed, bool redWins, bool twoPeople = false) {
    const MatchRecord record{.when = "2026-05-01T14:03:07+02:00",
                             .bluePerson = twoPeople,
                             .computerSpeed = computerSpeed,
                             .ballSpeed = 100,
                             .redPoints = redWins ? 21 : 0,
                             .bluePoints = redWins ? 0 : 21,
                             .longestRally = 1234};
    std::string lines;
    for (int i = 0; i < count; ++i) lines += recordLine(record);
    return lines;
}

// Every computer speed, with the longest numbers its lines can show: four
// digits played, wins by 21, runs of a thousand, and two people's wins.
std::string everySpeedRecords() {
    std::string file = matches(1000, 10, true) + matches(500, 20, false) + matches(500, 20, true) +
                       matches(500, 30, true) + matches(500, 30, false) + matches(1000, 0, true, true) +
                       matches(1000, 0, false, true);
    for (int speed = 11; speed < 30; ++speed)
        if (speed != 20) file += matches(55, speed, true) + matches(45, speed, false);
    return file;
}

QString records(const char* english) { return QCoreApplication::translate("Records", english); }

// The text as words, whatever the lines they were broken into.
QString words(const QString& text) { return QString(text).replace(u'\n', u' ').simplified(); }

// What the pages must show whole among them, in the player's language.
QStringList expectedSentences(const std::string& file) {
    if (file == fewRecords) return {records("Longest rally: %1 throws").arg(40)};
    QStringList sentences{records("Two players: red won %1, blue won %2").arg(1000).arg(1000),
                          records("Longest rally: %1 throws").arg(1234)};
    const QString speedLine = records("Computer speed %1: %2 played, %3 won, %4 lost");
    sentences += speedLine.arg(10).arg(1000).arg(1000).arg(0);
    sentences += records("Wins in a row: %1 now, %2 at most").arg(1000).arg(1000);
    sentences += speedLine.arg(20).arg(1000).arg(500).arg(500);
    sentences += records("Wins in a row: %1 now, %2 at most").arg(500).arg(500);
    sentences += speedLine.arg(30).arg(1000).arg(500).arg(500);
    sentences += records("Wins in a row: %1 now, %2 at most").arg(0).arg(500);
    sentences += records("Best win: by %1 points").arg(21);
    for (int speed = 11; speed < 30; ++speed)
        if (speed != 20) sentences += speedLine.arg(speed).arg(100).arg(55).arg(45);
    return sentences;
}

// Where a line's last character ends, in cells; 0 for a blank line.
int endOfText(const QString& line) {
    auto end = int(line.size());
    while (end > 0 && line[end - 1].isSpace()) --end;
    return end;
}

int inkedPixels(const QImage& page, const QRect& device) {
    int inked = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) inked += page.pixel(x, y) != qRgb(0, 0, 0);
    return inked;
}

QRect toDevice(const QRect& logical, double ratio) {
    return QRect(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
                 QPoint(int((logical.right() + 1) * ratio) - 1, int((logical.bottom() + 1) * ratio) - 1));
}

// A row's cells from `first` to `end`, in the page's logical pixels.
QRect cells(int line, int first, int end) {
    return QRect(lineStart + first * cellWidth, firstLineTop + line * cellHeight, (end - first) * cellWidth,
                 cellHeight);
}

// Nothing of the page is drawn under the buttons and boxes that stay on top of it.
void expectClearOfTheControls(GameWindow& window, const QImage& page, double ratio) {
    const QRect picture = window.pixelPlace(Control::recordsPicture);
    for (const auto& entry : layout::controls) {
        const bool staysOnTop = entry.kind == layout::Kind::textBox || entry.kind == layout::Kind::pushButton;
        if (!staysOnTop || !entry.visibleAtStart) continue;
        const QRect covered =
            window.pixelPlace(entry.control).intersected(picture).translated(-picture.topLeft());
        EXPECT_EQ(inkedPixels(page, toDevice(covered, ratio)), 0) << "under " << entry.name;
    }
}

// In each language, a few records or records at every computer speed.
class RecordsPicture : public StartedWindow,
                       public testing::WithParamInterface<std::tuple<std::string, bool>> {
protected:
    // F3 until the records hide: every page shown on the way.
    QStringList pagesShown() {
        QStringList pages;
        for (int press = 0; press < 10; ++press) {
            QTest::keyClick(native(), Qt::Key_F3);
            if (!window.isVisible(Control::recordsPicture)) return pages;
            pages += QString::fromStdString(window.text(Control::recordsPicture));
        }
        ADD_FAILURE() << "F3 never hid the records";
        return pages;
    }
};

TEST_P(RecordsPicture, ShowsEveryLineWholeClearOfTheControlsAtEveryScale) {
    const GameLanguage language(QString::fromStdString(std::get<0>(GetParam())));
    ASSERT_TRUE(language.loaded());
    const std::string file = std::get<1>(GetParam()) ? everySpeedRecords() : fewRecords;
    platform.files["records"] = file;
    const QStringList pages = pagesShown();
    ASSERT_FALSE(pages.isEmpty());
    if (file != fewRecords) {
        EXPECT_GT(pages.size(), 1);
    }

    QString allPages;
    for (qsizetype shown = 0; shown < pages.size(); ++shown) {
        SCOPED_TRACE("page " + std::to_string(shown + 1));
        const QString& text = pages[shown];
        allPages += text + u'\n';
        EXPECT_TRUE(text.startsWith(records("Match records") + "\n\n"));
        const bool last = shown + 1 == pages.size();
        const QString hint =
            records(last ? "Press F3 again to hide the records." : "Press F3 for more records.");
        EXPECT_TRUE(words(text).endsWith(words(hint))) << text.toStdString();

        const QStringList lines = text.split(u'\n');
        EXPECT_LE(lines.size(), rows);
        for (int line = 0; line < lines.size(); ++line)
            EXPECT_LE(lines[line].size(), lineRoom(line)) << lines[line].toStdString();

        for (const double ratio : {1.0, 2.0, 1.6}) {
            SCOPED_TRACE(ratio);
            const QImage page = drawRecordsPicture(text, ratio);
            EXPECT_EQ(page.size(), window.pixelPlace(Control::recordsPicture).size() * ratio);
            EXPECT_EQ(page.devicePixelRatio(), ratio);
            expectClearOfTheControls(window, page, ratio);
            // Every line is drawn to its last character, and nothing past its room.
            for (int line = 0; line < lines.size(); ++line) {
                const int end = endOfText(lines[line]);
                if (end > 0) {
                    EXPECT_GT(inkedPixels(page, toDevice(cells(line, end - 1, end), ratio)), 0)
                        << "cut: " << lines[line].toStdString();
                }
                EXPECT_EQ(
                    inkedPixels(page, toDevice(cells(line, std::max(end, lineRoom(line)), columns), ratio)),
                    0)
                    << "past its room: " << lines[line].toStdString();
            }
        }
    }
    for (const QString& sentence : expectedSentences(file))
        EXPECT_TRUE(words(allPages).contains(words(sentence))) << "not whole: " << sentence.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordsPicture,
                         testing::Combine(testing::ValuesIn(gameLanguages()), testing::Bool()),
                         [](const auto& test) {
                             return std::get<0>(test.param) + (std::get<1>(test.param) ? "_every_speed" : "");
                         });

// Each row filled to its room with wide letters and descenders stays clear
// of the buttons and boxes, at every scale.
class RecordsPages : public StartedWindow {};

TEST_F(RecordsPages, EveryRowsRoomOfTheRecordsPageIsClearOfTheControls) {
    QStringList lines;
    for (int line = 0; line < rows; ++line) lines += QString(lineRoom(line), u'W').replace(3, 3, "gÓ_");
    for (const double ratio : {1.0, 2.0, 1.6}) {
        SCOPED_TRACE(ratio);
        expectClearOfTheControls(window, drawRecordsPicture(lines.join(u'\n'), ratio), ratio);
    }
}

// Instructions in between: F3 starts again at the first page.
TEST_F(RecordsPages, ShowFromTheirFirstPageAfterTheRules) {
    platform.files["records"] = everySpeedRecords();
    QTest::keyClick(native(), Qt::Key_F3);
    const std::string first = window.text(Control::recordsPicture);
    QTest::keyClick(native(), Qt::Key_F3);
    EXPECT_NE(window.text(Control::recordsPicture), first);
    click(Control::instructionsButton);
    EXPECT_FALSE(window.isVisible(Control::recordsPicture));
    QTest::keyClick(native(), Qt::Key_F3);
    EXPECT_TRUE(window.isVisible(Control::recordsPicture));
    EXPECT_FALSE(window.isVisible(Control::rulesPicture));
    EXPECT_EQ(window.text(Control::recordsPicture), first);
}

}  // namespace
