// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "accessible_events.h"
#include "app/screen_reader/accessible_texts.h"
#include "game_access.h"
#include "started_window.h"

// The window as a screen reader follows it, through Qt's accessibility
// interface: what each control is called, and what is heard as the game runs.
namespace {

// On before the window is built, as the first base, as when the desktop's
// screen reader runs at the game's start.
struct HearingFromTheStart {
    AccessibleEvents events;
};

class ScreenReader : public HearingFromTheStart, public StartedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedWindow::SetUp());
        GameAccess::state(game).resumedOnce = true;  // no intro
        AccessibleEvents::heard().clear();
    }

    QAccessibleInterface* windowInterface() { return QAccessible::queryAccessibleInterface(&window); }

    // A child window's own interface, or the one the window gives a painted item.
    QAccessibleInterface* spoken(Control c) {
        if (QWidget* child = window.childWidget(c)) return QAccessible::queryAccessibleInterface(child);
        const QRect place = window.pixelPlace(c);
        const QRect onScreen{window.mapToGlobal(place.topLeft()), place.size()};
        for (int i = 0; i < windowInterface()->childCount(); ++i) {
            QAccessibleInterface* item = windowInterface()->child(i);
            // The records and the rules share their place: their names tell them apart.
            if (!item->object() && item->rect() == onScreen &&
                item->text(QAccessible::Name) ==
                    accessibleName(c, QString::fromStdString(window.text(c)), window.bluePlayedByPerson()))
                return item;
        }
        return nullptr;
    }

    QImage looks(Control c) { return window.childWidget(c)->grab().toImage(); }
};

struct Expected {
    Control control;
    const char* name;
    QAccessible::Role role;
};

// The settings boxes and their labels give the range; the score boxes and the
// timeout label say what they show.
const std::vector<Expected> named{
    {Control::playerSpeedBox, "Player speed, 150 to 250", QAccessible::EditableText},
    {Control::computerSpeedBox, "Computer speed, 10 to 30", QAccessible::EditableText},
    {Control::ballSpeedBox, "Ball speed, 50 to 200", QAccessible::EditableText},
    {Control::talkingBox, "Talking and music, Y or N", QAccessible::EditableText},
    {Control::autoplayBox, "Autoplay, Y or N", QAccessible::EditableText},
    {Control::playerSpeedLabel, "Player speed, 150 to 250", QAccessible::StaticText},
    {Control::computerSpeedLabel, "Computer speed, 10 to 30", QAccessible::StaticText},
    {Control::ballSpeedLabel, "Ball speed, 50 to 200", QAccessible::StaticText},
    {Control::talkingLabel, "Talking and music, Y or N", QAccessible::StaticText},
    {Control::autoplayLabel, "Autoplay, Y or N", QAccessible::StaticText},
    {Control::instructionsButton, "Instructions", QAccessible::Button},
    {Control::donateButton, "Donate", QAccessible::Button},
    {Control::playerScoreBox, "Player 1 score: 00", QAccessible::EditableText},
    {Control::computerScoreBox, "Computer score: 00", QAccessible::EditableText},
    {Control::playerScoreLabel, "Player 1 score", QAccessible::StaticText},
    {Control::computerScoreLabel, "Computer score", QAccessible::StaticText},
    {Control::timeoutLabel, "(ESC) Resume", QAccessible::StaticText},
    {Control::announcerBox, "Announcer Says:", QAccessible::Notification},
    {Control::recordsPicture, "Match records", QAccessible::Graphic},
    {Control::rulesPicture, "Rules of the game", QAccessible::Graphic},
    {Control::ball, "Ball", QAccessible::Graphic},
    {Control::playerSprite, "Player 1", QAccessible::Client},
};

TEST_F(ScreenReader, EveryControlSaysWhatItIs) {
    for (const Expected& control : named) {
        QAccessibleInterface* item = spoken(control.control);
        ASSERT_NE(item, nullptr) << layout::entry(control.control).name;
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(control.name));
        EXPECT_EQ(item->role(), control.role) << layout::entry(control.control).name;
    }
    for (const layout::ControlLayout& entry : layout::controls) {
        ASSERT_NE(spoken(entry.control), nullptr) << entry.name;
        EXPECT_FALSE(spoken(entry.control)->text(QAccessible::Name).isEmpty()) << entry.name;
        EXPECT_FALSE(spoken(entry.control)->text(QAccessible::Description).isEmpty()) << entry.name;
        EXPECT_EQ(spoken(entry.control)->parent()->object(), &window) << entry.name;
    }
}

// A painted item is found where it is painted, beneath the child windows, and
// is heard as it shows or hides.
TEST_F(ScreenReader, PaintedItemsStandWhereTheyArePainted) {
    const QPoint label = window.mapToGlobal(window.pixelPlace(Control::talkingLabel).center());
    EXPECT_EQ(windowInterface()->childAt(label.x(), label.y())->text(QAccessible::Name),
              spoken(Control::talkingLabel)->text(QAccessible::Name));
    const QPoint box = window.mapToGlobal(window.pixelPlace(Control::talkingBox).center());
    EXPECT_EQ(windowInterface()->childAt(box.x(), box.y()), spoken(Control::talkingBox));
    QAccessibleInterface* rules = spoken(Control::rulesPicture);
    EXPECT_EQ(windowInterface()->child(windowInterface()->indexOfChild(rules)), rules);

    EXPECT_TRUE(rules->state().invisible);
    QTest::mouseClick(window.childWidget(Control::instructionsButton), Qt::LeftButton);
    EXPECT_FALSE(rules->state().invisible);
    EXPECT_EQ(AccessibleEvents::names(QAccessible::ObjectShow), std::vector<QString>{"Rules of the game"});
}

// A screen reader exploring by pointer finds each control at its centre,
// unless one above it shows there: the child windows above the painted items,
// and within each layer the first of the layout table on top.
TEST_F(ScreenReader, EveryControlIsFoundWhereItShows) {
    window.setVisible(Control::ball, true);
    const auto shownAt = [&](const QPoint& point) -> const layout::ControlLayout* {
        for (const layout::ControlLayout& entry : layout::controls)
            if (window.isVisible(entry.control) && window.pixelPlace(entry.control).contains(point))
                return &entry;
        return nullptr;
    };
    for (const layout::ControlLayout& entry : layout::controls) {
        if (!window.isVisible(entry.control)) continue;
        const QPoint centre = window.pixelPlace(entry.control).center();
        const layout::ControlLayout* onTop = shownAt(centre);
        ASSERT_NE(onTop, nullptr) << entry.name;
        const QPoint global = window.mapToGlobal(centre);
        EXPECT_EQ(windowInterface()->childAt(global.x(), global.y()), spoken(onTop->control))
            << entry.name << " at its centre, under " << onTop->name;
    }
}

// A point played through: the ball, thrown by player 1, hits the wood. The
// announcer box is a notification, heard as it appears with its new text; the
// computer's score is heard as it changes, player 1's unchanged one is not.
TEST_F(ScreenReader, TheRecordsAreReadAsTheyShow) {
    platform.files["records"] = "2026-05-01T14:03:07+02:00,computer,person,Y,150,10,100,21,17,312,14\n";
    QTest::keyClick(native(), Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(Control::recordsPicture); }, 5000));
    QAccessibleInterface* records = spoken(Control::recordsPicture);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->text(QAccessible::Name), "Match records");
    EXPECT_EQ(records->text(QAccessible::Description),
              QString::fromStdString(window.text(Control::recordsPicture)).simplified());
    EXPECT_TRUE(
        records->text(QAccessible::Description).contains("Computer speed 10: 1 played, 1 won, 0 lost"));
}

TEST_F(ScreenReader, TheAnnouncerAndTheScoreAreHeard) {
    game.toggleTimeout();
    auto& m = GameAccess::state(game);
    m.turn = Side::red, m.ballX = 8000, m.ballY = 11300, m.xDirection = 1, m.ballSpeed = 0, m.ySpeed = 0;
    game.tick();

    const auto announcer =
        std::ranges::find_if(AccessibleEvents::heard(), [](const AccessibleEvents::Heard& event) {
            return event.type == QAccessible::NameChanged && event.role == QAccessible::Notification;
        });
    ASSERT_NE(announcer, AccessibleEvents::heard().end());
    EXPECT_EQ(announcer->name, "Announcer Says: Hit Wood - Point for Computer");
    const auto shown =
        std::ranges::find_if(AccessibleEvents::heard(), [](const AccessibleEvents::Heard& event) {
            return event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification;
        });
    EXPECT_LT(shown, announcer);

    const std::vector<QString> renamed = AccessibleEvents::names(QAccessible::NameChanged);
    EXPECT_EQ(std::ranges::count(renamed, "Computer score: 01"), 1);
    EXPECT_EQ(
        std::ranges::count_if(renamed, [](const QString& name) { return name.startsWith("Player 1 score"); }),
        0);
}

// F2 in timeout: blue's names are Player 2's, heard as they change, and a
// point for blue is Player 2's; F2 again gives the computer its names back.
TEST_F(ScreenReader, ASecondPersonOnBlueIsHeardAsPlayer2) {
    game.keyDown(Key::handOverBlue);
    EXPECT_EQ(spoken(Control::computerSprite)->text(QAccessible::Name), "Player 2");
    EXPECT_EQ(spoken(Control::computerCatchPose)->text(QAccessible::Name), "Player 2 catching");
    EXPECT_EQ(spoken(Control::computerScoreLabel)->text(QAccessible::Name), "Player 2 score");
    EXPECT_EQ(std::ranges::count(AccessibleEvents::names(QAccessible::NameChanged), "Player 2 score"), 1);
    EXPECT_EQ(spoken(Control::computerSprite)->text(QAccessible::Description),
              "Player 2 on the court. The keys at W A S D's places move (Z Q S D on a French keyboard), Left "
              "Shift throws up.");
    EXPECT_EQ(spoken(Control::computerCatchPose)->text(QAccessible::Description),
              "Shows while player 2 holds the ball");
    EXPECT_EQ(spoken(Control::computerScoreBox)->text(QAccessible::Description), "Player 2's points");
    EXPECT_EQ(spoken(Control::computerScoreLabel)->text(QAccessible::Description), "Player 2's points");

    game.toggleTimeout();
    auto& m = GameAccess::state(game);
    m.turn = Side::red, m.ballX = 8000, m.ballY = 11300, m.xDirection = 1, m.ballSpeed = 0, m.ySpeed = 0;
    game.tick();
    const std::vector<QString> renamed = AccessibleEvents::names(QAccessible::NameChanged);
    EXPECT_EQ(std::ranges::count(renamed, "Player 2 score: 01"), 1);
    EXPECT_EQ(std::ranges::count(renamed, "Announcer Says: Hit Wood - Point for Player 2"), 1);

    game.toggleTimeout();
    game.keyDown(Key::handOverBlue);
    EXPECT_EQ(spoken(Control::computerSprite)->text(QAccessible::Name), "Computer's player");
    EXPECT_EQ(spoken(Control::computerScoreBox)->text(QAccessible::Name), "Computer score: 01");
    EXPECT_EQ(spoken(Control::computerScoreLabel)->text(QAccessible::Name), "Computer score");
    EXPECT_EQ(spoken(Control::computerSprite)->text(QAccessible::Description),
              "The computer's player on the court");
    EXPECT_EQ(spoken(Control::computerScoreLabel)->text(QAccessible::Description), "The computer's points");
}

// Escape, as the player presses it: the timeout caption is heard each time it changes.
TEST_F(ScreenReader, TheTimeoutCaptionIsHeard) {
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(AccessibleEvents::names(QAccessible::NameChanged),
              (std::vector<QString>{"(ESC) Timeout", "(ESC) Resume"}));
}

// Tab walks the table's tab order, and the screen reader hears each control it reaches.
TEST_F(ScreenReader, TabIsHeardInTheTabOrder) {
    for (int i = 0; i < 11; ++i) QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(AccessibleEvents::names(QAccessible::Focus),
              (std::vector<QString>{"Player 1 score: 00", "Computer score: 00", "Computer's player",
                                    "Ball speed, 50 to 200", "Computer speed, 10 to 30",
                                    "Player speed, 150 to 250", "Talking and music, Y or N", "Donate",
                                    "Instructions", "Autoplay, Y or N", "Player 1"}));
}

// Every control that Tab reaches shows its focus: it and the few pixels
// around it look different while it has it. The announcer box joins the chain
// while it shows.
TEST_F(ScreenReader, TheFocusShows) {
    window.setVisible(Control::announcerBox, true);
    auto around = [&](const QWidget* control) {
        return window.grab(control->geometry().adjusted(-2, -2, 2, 2)).toImage();
    };
    QWidget* focused = QApplication::focusWidget();
    QImage focusedLook = around(focused);
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        EXPECT_NE(around(focused), focusedLook) << focused->objectName().toStdString();
        focused = QApplication::focusWidget();
        focusedLook = around(focused);
    }
}

// The controls page, its actions and their keys by name, on a French
// keyboard; a refusal is heard as the page says it.
TEST_F(ScreenReader, NamesTheControlsPageEachActionAndItsKey) {
    window.setKeyLabels(KeyLabels("fr"));
    window.keyDown(Key::controls);
    ControlsPage& page = window.controlsPage();
    ASSERT_TRUE(page.isVisible());
    QAccessibleInterface* pageInterface = QAccessible::queryAccessibleInterface(&page);
    EXPECT_EQ(pageInterface->text(QAccessible::Name), "Controls");
    EXPECT_GE(windowInterface()->indexOfChild(pageInterface), 0);
    const struct {
        Side side;
        Move move;
        const char* name;
    } actions[] = {
        {Side::red, Move::left, "Player 1 (red), Left: Left Arrow"},
        {Side::red, Move::throwUp, "Player 1 (red), Next throw up: Space"},
        {Side::blue, Move::left, "Player 2 (blue), Left: Q"},
        {Side::blue, Move::up, "Player 2 (blue), Up: Z"},
        {Side::blue, Move::right, "Player 2 (blue), Right: D"},
        {Side::blue, Move::down, "Player 2 (blue), Down: S"},
        {Side::blue, Move::throwUp, "Player 2 (blue), Next throw up: Left Shift"},
    };
    for (const auto& [side, move, name] : actions)
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(page.actionButton(side, move))->text(QAccessible::Name),
            name);
    EXPECT_EQ(AccessibleEvents::names(QAccessible::Focus).back(), "Player 1 (red), Left: Left Arrow");

    AccessibleEvents::heard().clear();
    QTest::keyClick(native(), Qt::Key_Return);
    QTest::keyClick(native(), Qt::Key_End);
    const auto names = AccessibleEvents::names(QAccessible::NameChanged);
    EXPECT_NE(std::ranges::find(names, "Refused: Escape, End and the F keys keep their own meaning."),
              names.end());
}

}  // namespace
