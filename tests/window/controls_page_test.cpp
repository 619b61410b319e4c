// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/window/kept_controls.h"
#include "files/controls_file.h"
#include "game_access.h"
#include "started_window.h"

// The controls page as the players use it, with keys that carry their place
// on the keyboard (the XKB keycode) as X11 and Wayland send them, and the
// page naming them from a US, a French or a German keymap.
namespace controls_page {

using Move = ::Move;  // another test's own Move shares this file's unity build

// XKB keycodes: where the keys are, whatever they say.
constexpr quint32 codeW = 25, codeA = 38, codeQ = 24, codeY = 29, codeEnd = 115, codeF1 = 67, codeF5 = 71,
                  codeF11 = 95, codeF12 = 96, codeEscape = 9;

class ControlsPage : public StartedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedWindow::SetUp());
        keepControls(window, platform);
        window.setKeyLabels(KeyLabels("us"));
    }

    void pressAt(quint32 code, int key) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, code, 0, 0);
            QCoreApplication::sendEvent(native(), &event);
        }
    }
    void press(int key) { pressAt(0, key); }
    bool pageShows() { return window.controlsPage().isVisible(); }
    QPushButton* button(Side side, Move move) { return window.controlsPage().actionButton(side, move); }
    QPushButton* pageButton(const QString& text) {
        for (QPushButton* found : window.controlsPage().findChildren<QPushButton*>())
            if (found->text() == text) return found;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    QString message() { return window.controlsPage().message(); }
    std::string buttonText(Side side, Move move) { return button(side, move)->text().toStdString(); }
    std::string spokenName(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    }
    // An action chosen with a click, then its new key pressed.
    void change(Side side, Move move, quint32 code, int key) {
        QTest::mouseClick(button(side, move), Qt::LeftButton);
        pressAt(code, key);
    }
    QPointF blue() {
        const SideState& s = GameAccess::state(game).side(Side::blue);
        return {s.x, s.y};
    }
};

TEST_F(ControlsPage, F4OpensItInATimeoutOnlyAndEscapeOrF4CloseIt) {
    press(Qt::Key_F4);
    ASSERT_TRUE(pageShows());
    EXPECT_EQ(QApplication::focusWidget(), button(Side::red, Move::left));
    press(Qt::Key_Escape);
    EXPECT_FALSE(pageShows());
    EXPECT_EQ(caption(), "(ESC) Resume");  // the Escape was the page's, not the game's
    EXPECT_EQ(QApplication::focusWidget(), window.childWidget(Control::playerSprite));

    click(Control::instructionsButton);  // from the rules' page
    press(Qt::Key_F4);
    ASSERT_TRUE(pageShows());
    press(Qt::Key_F4);
    EXPECT_FALSE(pageShows());

    press(Qt::Key_Escape);
    ASSERT_EQ(caption(), "(ESC) Timeout");
    press(Qt::Key_F4);
    EXPECT_FALSE(pageShows());
}

TEST_F(ControlsPage, NoKeyReachesTheGameWhileItShows) {
    int prompts = 0;
    platform.onPrompt = [&prompts](const std::string&, const std::string&, const std::string&) {
        ++prompts;
        return std::string("N");
    };
    const double redX = GameAccess::state(game).side(Side::red).x;
    press(Qt::Key_F4);
    ASSERT_TRUE(pageShows());
    // Space chooses the focused action, whose new key Right would be.
    for (const int key : {Qt::Key_End, Qt::Key_F2, Qt::Key_F3, Qt::Key_Space, Qt::Key_Right}) press(key);
    ASSERT_TRUE(pageShows());
    EXPECT_EQ(GameAccess::state(game).side(Side::red).x, redX);
    EXPECT_EQ(prompts, 0);
    EXPECT_FALSE(game.bluePlayedByPerson());
    EXPECT_FALSE(window.isVisible(Control::recordsPicture));
    EXPECT_EQ(caption(), "(ESC) Resume");
}

// Blue's keys read as the keyboard labels the keys at W A S D's places, and a
// screen reader hears whose action each is.
TEST_F(ControlsPage, NamesEachKeyAsTheKeyboardLabelsIt) {
    const struct {
        const char* layout;
        std::string left, up, right, down;
    } layouts[] = {
        {"us", "A", "W", "D", "S"},
        {"fr", "Q", "Z", "D", "S"},
        {"de", "A", "W", "D", "S"},
    };
    for (const auto& [layout, left, up, right, down] : layouts) {
        SCOPED_TRACE(layout);
        window.setKeyLabels(KeyLabels(layout));
        window.showControls();
        EXPECT_EQ(buttonText(Side::blue, Move::left), left);
        EXPECT_EQ(buttonText(Side::blue, Move::up), up);
        EXPECT_EQ(buttonText(Side::blue, Move::right), right);
        EXPECT_EQ(buttonText(Side::blue, Move::down), down);
        EXPECT_EQ(buttonText(Side::blue, Move::throwUp), "Left Shift");
        EXPECT_EQ(buttonText(Side::red, Move::left), "Left Arrow");
        EXPECT_EQ(buttonText(Side::red, Move::throwUp), "Space");
        EXPECT_EQ(spokenName(button(Side::blue, Move::up)), "Player 2 (blue), Up: " + up);
        press(Qt::Key_Escape);
    }
    window.showControls();
    EXPECT_EQ(spokenName(&window.controlsPage()), "Controls");
    EXPECT_EQ(spokenName(button(Side::red, Move::throwUp)), "Player 1 (red), Next throw up: Space");
}

// On a French keyboard blue's left goes from the key at Q's place (which
// says A) to the key at A's place (which says Q on a US one and A here).
TEST_F(ControlsPage, ARemappedKeyMovesItsSideAndTheOldOneNoLonger) {
    window.setKeyLabels(KeyLabels("fr"));
    press(Qt::Key_F2);
    ASSERT_TRUE(game.bluePlayedByPerson());
    press(Qt::Key_F4);
    change(Side::blue, Move::left, codeQ, Qt::Key_A);
    EXPECT_EQ(message().toStdString(), "Player 2 (blue): Left is now A.");
    EXPECT_EQ(buttonText(Side::blue, Move::left), "A");
    press(Qt::Key_Escape);
    ASSERT_FALSE(pageShows());

    const QPointF before = blue();
    pressAt(codeA, Qt::Key_Q);
    EXPECT_EQ(blue(), before);
    pressAt(codeQ, Qt::Key_A);
    EXPECT_EQ(blue(), before - QPointF(150, 0));
}

// The keyboard alone: arrows or Tab to an action, Enter to choose it.
TEST_F(ControlsPage, TheArrowsAndEnterChooseAnAction) {
    press(Qt::Key_F4);
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), button(Side::red, Move::up));
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(buttonText(Side::red, Move::right), "press a key");
    pressAt(codeY, Qt::Key_Y);
    EXPECT_EQ(buttonText(Side::red, Move::right), "Y");
    EXPECT_EQ(window.keyPlaces().of(Side::red, Move::right), (KeyPlace{codeY, Qt::Key_Y}));
}

TEST_F(ControlsPage, AKeyAnotherActionHasIsRefusedSayingWhoseItIs) {
    press(Qt::Key_F4);
    change(Side::red, Move::left, codeW, Qt::Key_W);
    EXPECT_EQ(message().toStdString(), "Refused: Player 2 (blue) has that key for Up.");
    change(Side::blue, Move::throwUp, 0, Qt::Key_Up);
    EXPECT_EQ(message().toStdString(), "Refused: Player 1 (red) has that key for Up.");
    EXPECT_EQ(window.keyPlaces(), defaultKeyPlaces);
    EXPECT_EQ(buttonText(Side::red, Move::left), "Left Arrow");
    EXPECT_FALSE(platform.files.contains(controlsFileName));
}

// Escape while the page waits for a key keeps the old one; End and the F keys
// are refused, wherever they are told from, and the page stays open.
TEST_F(ControlsPage, EscapeEndAndTheFKeysCannotBeTaken) {
    const struct {
        quint32 code;
        int key;
        const char* said;
    } keys[] = {
        {codeEscape, Qt::Key_Escape, "Nothing changed."},
        {codeEnd, Qt::Key_End, "Refused: Escape, End and the F keys keep their own meaning."},
        {0, Qt::Key_End, "Refused: Escape, End and the F keys keep their own meaning."},
        {codeF1, Qt::Key_F1, "Refused: Escape, End and the F keys keep their own meaning."},
        {0, Qt::Key_F4, "Refused: Escape, End and the F keys keep their own meaning."},
        {codeF5, Qt::Key_F5, "Refused: Escape, End and the F keys keep their own meaning."},
        {codeF11, Qt::Key_F11, "Refused: Escape, End and the F keys keep their own meaning."},
        {codeF12, Qt::Key_F12, "Refused: Escape, End and the F keys keep their own meaning."},
    };
    press(Qt::Key_F4);
    for (const auto& [code, key, said] : keys) {
        SCOPED_TRACE(key);
        change(Side::red, Move::down, code, key);
        EXPECT_EQ(message().toStdString(), said);
        EXPECT_TRUE(pageShows());
        EXPECT_FALSE(window.isFullScreen());
    }
    EXPECT_EQ(window.keyPlaces(), defaultKeyPlaces);
}

TEST_F(ControlsPage, DefaultsPutBothSidesBack) {
    press(Qt::Key_F4);
    change(Side::red, Move::left, codeQ, Qt::Key_Q);
    change(Side::blue, Move::up, codeY, Qt::Key_Y);
    ASSERT_NE(window.keyPlaces(), defaultKeyPlaces);
    QTest::mouseClick(pageButton("Defaults"), Qt::LeftButton);
    EXPECT_EQ(window.keyPlaces(), defaultKeyPlaces);
    EXPECT_EQ(buttonText(Side::blue, Move::up), "W");
    EXPECT_EQ(platform.files[controlsFileName], controlsText(defaultKeyPlaces));
}

// Each change is written at once and read by the next start; where it cannot
// be written it holds for this game, and nothing else is touched.
TEST_F(ControlsPage, AChangeIsKeptForTheNextStartWhereItCanBeWritten) {
    press(Qt::Key_F4);
    change(Side::blue, Move::left, codeQ, Qt::Key_Q);
    const KeyPlaces chosen = window.keyPlaces();
    ASSERT_NE(chosen, defaultKeyPlaces);
    EXPECT_EQ(platform.files[controlsFileName], controlsText(chosen));
    {
        GameWindow next;
        keepControls(next, platform);
        EXPECT_EQ(next.keyPlaces(), chosen);
    }

    const auto filesBefore = platform.files;
    platform.folderWritable = false;
    change(Side::blue, Move::right, codeY, Qt::Key_Y);
    EXPECT_EQ(window.keyPlaces().of(Side::blue, Move::right), (KeyPlace{codeY, Qt::Key_Y}));
    EXPECT_EQ(platform.files, filesBefore);
    EXPECT_EQ(platform.reports.size(), 1u);
}

}  // namespace controls_page
