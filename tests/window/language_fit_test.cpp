// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <string>
#include <vector>

#include "app/window/game_window.h"
#include "app/window/qt_layout.h"
#include "drawing/pictures.h"
#include "game_language.h"

// The window is fixed, so a text longer in one language than in English would
// be cut: every control's text, and every line the announcer box can show,
// must fit at the control's font in every language the game speaks.
namespace {

QString announcerText(const char* english) { return QCoreApplication::translate("Announcer", english); }

// Every line the announcer box can show below its heading: how the rally
// ended, then the point's or the match's winner; and the game-point calls.
std::vector<QString> announcerLines() {
    const std::vector<const char*> endings{"Hit Screen - ", "Hit Wood - ", "Carom Scores - ", "Hit Pad - ",
                                           "Missed Ball --- "};
    const std::vector<const char*> outcomes{"Point for Computer", "Point for Player 1", "Winner - Player 1",
                                            "Winner - Computer"};
    std::vector<QString> lines;
    for (const char* ending : endings)
        for (const char* outcome : outcomes) lines.push_back(announcerText(ending) + announcerText(outcome));
    for (const char* call :
         {"THIS WILL BE PARTIDO GAME POINT", "NOW IT'S POSSIBLE GAME\r\nPOINT FOR PLAYER 1",
          "NOW IT'S POSSIBLE GAME\r\nPOINT FOR COMPUTER"}) {
        const QStringList callLines = announcerText(call).split(QStringLiteral("\r\n"));
        lines.insert(lines.end(), callLines.begin(), callLines.end());
    }
    return lines;
}

class LanguageFit : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ASSERT_TRUE(language.loaded()) << GetParam(); }

    GameLanguage language{QString::fromStdString(GetParam())};
    GameWindow window;
};

// A label wraps at its box's width and is cut at its edges.
void expectFits(const QRect& box, layout::Font font, const QString& caption) {
    const QRect needed = QFontMetrics(uiFont(font))
                             .boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    EXPECT_LE(needed.width(), box.width()) << caption.toStdString();
    EXPECT_LE(needed.height(), box.height()) << caption.toStdString();
}

TEST_P(LanguageFit, EveryLabelFitsItsBox) {
    for (const auto& entry : layout::controls)
        if (entry.kind == layout::Kind::label)
            expectFits(window.pixelPlace(entry.control), entry.font,
                       QString::fromStdString(window.text(entry.control)));
    // The caption that the game gives the timeout label in a timeout.
    expectFits(window.pixelPlace(Control::timeoutLabel), layout::entry(Control::timeoutLabel).font,
               QCoreApplication::translate("Window", "(ESC) Resume"));
}

TEST_P(LanguageFit, EveryButtonCaptionFitsInsideItsFrame) {
    for (Control c : {Control::instructionsButton, Control::donateButton}) {
        const auto* button = qobject_cast<QPushButton*>(window.childWidget(c));
        ASSERT_NE(button, nullptr);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), inside.width())
            << button->text().toStdString();
    }
}

// Each line stays on one line of its own, and the tallest message, a point
// with a two-line game-point call, stays inside the box.
TEST_P(LanguageFit, EveryAnnouncerLineFitsTheBox) {
    auto* box = qobject_cast<QTextEdit*>(window.childWidget(Control::announcerBox));
    ASSERT_NE(box, nullptr);
    const QFontMetrics metrics(box->font());
    const auto margin = static_cast<int>(box->document()->documentMargin());
    const QRect inside = box->contentsRect().marginsRemoved({margin, margin, margin, margin});
    std::vector<QString> lines = announcerLines();
    lines.push_back(QString::fromStdString(window.text(Control::announcerBox)));
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), inside.width()) << line.toStdString();

    const int tallest = 5;  // heading, empty line, result, two-line call
    EXPECT_LE(tallest * metrics.lineSpacing(), inside.height());
}

// The buttons and the settings boxes stay on top of the rules picture while it
// shows: no word of it may lie under them.
TEST_P(LanguageFit, NoWordOfTheRulesLiesUnderTheButtonsOrTheBoxes) {
    const QImage page = drawRulesPicture(1.0);
    const QRect picture = window.pixelPlace(Control::rulesPicture);
    for (const auto& entry : layout::controls) {
        const bool staysOnTop = entry.kind == layout::Kind::textBox || entry.kind == layout::Kind::pushButton;
        if (!staysOnTop || !entry.visibleAtStart) continue;
        const QRect covered =
            window.pixelPlace(entry.control).intersected(picture).translated(-picture.topLeft());
        int inked = 0;
        for (int y = covered.top(); y <= covered.bottom(); ++y)
            for (int x = covered.left(); x <= covered.right(); ++x)
                inked += page.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_EQ(inked, 0) << "under " << entry.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, testing::ValuesIn(gameLanguages()),
                         [](const auto& language) { return language.param; });

}  // namespace
