// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <string>
#include <vector>

#include "app/screen_reader/window_accessibility.h"
#include "app/window/game_window.h"
#include "app/window/qt_layout.h"
#include "drawing/pictures.h"
#include "game/game.h"
#include "game_language.h"
#include "window_test_platform.h"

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

// Where a line edit draws its text: inside its frame and text margins, two
// pixels in from either side.
QRect lineEditRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).adjusted(2, 0, -2, 0);
}

// The game started in a language, at the size its window takes on the
// screen that ctest sets up (CMakeLists.txt), then in full screen there.
class FittedLanguageFit : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(language.loaded()) << GetParam();
        window.attach(game);
        game.startUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The font a control shows its text in: the layout's scaled with the
    // game, and no more than a few pixels smaller where the text needs it.
    void expectFontScaled(Control c, const QFont& font) {
        const double scaled = uiFont(layout::entry(c).font).pixelSize() * window.fit().factor();
        EXPECT_LE(font.pixelSize(), std::lround(scaled));
        EXPECT_GE(font.pixelSize(), scaled * 0.75);
    }

    void expectEveryTextWhole() {
        SCOPED_TRACE("at factor " + std::to_string(window.fit().factor()) + ", " +
                     std::to_string(window.devicePixelRatio()) + " device pixels to the pixel");
        for (const auto& entry : layout::controls) {
            SCOPED_TRACE(std::string(entry.name));
            const QFont font = window.shownFont(entry.control);
            const QString text = QString::fromStdString(window.text(entry.control));
            const QFontMetrics metrics(font);
            if (entry.kind == layout::Kind::label) {
                expectFontScaled(entry.control, font);
                const QRect box = window.pixelPlace(entry.control);
                const QRect needed =
                    metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                EXPECT_LE(needed.width(), box.width()) << text.toStdString();
                EXPECT_LE(needed.height(), box.height()) << text.toStdString();
            } else if (auto* box = qobject_cast<QLineEdit*>(window.childWidget(entry.control))) {
                expectFontScaled(entry.control, font);
                QStringList texts{text};
                if (entry.speedBounds) texts << QString::number(entry.speedBounds->high);
                for (const QString& shown : texts)
                    EXPECT_LE(metrics.horizontalAdvance(shown), lineEditRoom(*box).width())
                        << shown.toStdString();
            } else if (entry.control == Control::announcerBox) {
                expectEveryAnnouncementWhole();
            } else if (auto* button = qobject_cast<QPushButton*>(window.childWidget(entry.control))) {
                expectFontScaled(entry.control, font);
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect inside =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                EXPECT_LE(metrics.horizontalAdvance(button->text()), inside.width()) << text.toStdString();
            }
        }
    }

    // Each line the announcer may show, below its heading and above a
    // two-line game-point call, the tallest message there is.
    void expectEveryAnnouncementWhole() {
        auto* box = qobject_cast<QTextEdit*>(window.childWidget(Control::announcerBox));
        ASSERT_NE(box, nullptr);
        const QString heading = QString::fromStdString(window.text(Control::announcerBox));
        const QString call = announcerText("NOW IT'S POSSIBLE GAME\r\nPOINT FOR COMPUTER");
        for (const QString& line : announcerLines()) {
            const QString message = heading + "\r\n\r\n" + line + "\r\n" + call;
            window.setText(Control::announcerBox, message.toStdString());
            const QFontMetrics metrics(box->font());
            expectFontScaled(Control::announcerBox, box->font());
            const auto margin = static_cast<int>(std::ceil(box->document()->documentMargin()));
            const QRect inside = box->contentsRect().marginsRemoved({margin, margin, margin, margin});
            const QStringList lines = message.split(QStringLiteral("\r\n"));
            for (const QString& shown : lines)
                EXPECT_LE(metrics.horizontalAdvance(shown), inside.width()) << shown.toStdString();
            EXPECT_LE(lines.size() * metrics.lineSpacing(), inside.height()) << line.toStdString();
        }
        window.setText(Control::announcerBox, heading.toStdString());
    }

    GameLanguage language{QString::fromStdString(GetParam())};
    WindowAccessibility accessibility;
    GameWindow window{accessibility};
    WindowTestPlatform platform;
    Game game{window, platform};
};

TEST_P(FittedLanguageFit, EveryTextWholeInTheWindowAndInFullScreen) {
    expectEveryTextWhole();
    const QSize screen = window.screen()->geometry().size();
    window.setFullScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == screen; }, 5000));
    expectEveryTextWhole();
}

INSTANTIATE_TEST_SUITE_P(Languages, FittedLanguageFit, testing::ValuesIn(gameLanguages()),
                         [](const auto& language) { return language.param; });

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, testing::ValuesIn(gameLanguages()),
                         [](const auto& language) { return language.param; });

}  // namespace
