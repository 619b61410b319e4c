// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "app/desktop/qt_platform.h"
#include "app/window/game_key.h"
#include "game_access.h"
#include "started_window.h"

namespace {

TEST(GameKeys, TheSevenGameKeysAreTheirOwnAndEveryOtherKeyIsOther) {
    const std::pair<int, Key> keys[] = {
        {Qt::Key_Left, Key::left},  {Qt::Key_Up, Key::up},          {Qt::Key_Right, Key::right},
        {Qt::Key_Down, Key::down},  {Qt::Key_Escape, Key::timeout}, {Qt::Key_Space, Key::throwUp},
        {Qt::Key_End, Key::quit},   {Qt::Key_Q, Key::other},        {Qt::Key_7, Key::other},
        {Qt::Key_F1, Key::other},   {Qt::Key_Return, Key::other},   {Qt::Key_Home, Key::other},
        {Qt::Key_Menu, Key::other}, {Qt::Key_F5, Key::joinFriend},  {Qt::Key_F6, Key::other},
    };
    for (const auto& [qtKey, key] : keys) EXPECT_EQ(gameKey(qtKey, 0, 0, defaultKeyPlaces), key) << qtKey;
}

// Qt gives both Shift keys one code; the keysym (X11 and Wayland) tells them apart.
TEST(GameKeys, WASDAndLeftShiftAreBluesAndF2HandsBlueOver) {
    constexpr std::uint32_t leftShift = 0xffe1, rightShift = 0xffe2;
    const struct {
        int qtKey;
        std::uint32_t keysym;
        Key key;
    } keys[] = {
        {Qt::Key_W, 0, Key::blueUp},
        {Qt::Key_A, 0, Key::blueLeft},
        {Qt::Key_S, 0, Key::blueDown},
        {Qt::Key_D, 0, Key::blueRight},
        {Qt::Key_Shift, leftShift, Key::blueThrowUp},
        {Qt::Key_Shift, rightShift, Key::other},
        {Qt::Key_Shift, 0, Key::other},
        {Qt::Key_F2, 0, Key::handOverBlue},
    };
    for (const auto& [qtKey, keysym, key] : keys)
        EXPECT_EQ(gameKey(qtKey, 0, keysym, defaultKeyPlaces), key) << qtKey << " " << keysym;
}

// The XKB keycodes are the keys' places, the same on every layout; what the
// keys say differs. Blue's keys are the keys at W A S D and Left Shift's
// places, whatever they say; the letters W A S D elsewhere are nobody's. Red's
// arrows and Space are theirs by name, the keypad's arrows too.
TEST(GameKeys, BluesKeysAreTheKeysAtWASDsPlacesOnEveryLayout) {
    constexpr std::uint32_t w = 25, a = 38, s = 39, d = 40, leftShift = 50, q = 24, z = 52, y = 29;
    const struct {
        const char* layout;
        std::uint32_t code;
        int qtKey;
        Key key;
    } keys[] = {
        {"us", w, Qt::Key_W, Key::blueUp},
        {"us", a, Qt::Key_A, Key::blueLeft},
        {"us", s, Qt::Key_S, Key::blueDown},
        {"us", d, Qt::Key_D, Key::blueRight},
        {"us", leftShift, Qt::Key_Shift, Key::blueThrowUp},
        {"us", 62, Qt::Key_Shift, Key::other},  // Right Shift
        {"us", q, Qt::Key_Q, Key::other},
        {"us", 113, Qt::Key_Left, Key::left},
        {"us", 83, Qt::Key_Left, Key::left},  // the keypad's 4 without Num Lock
        {"us", 65, Qt::Key_Space, Key::throwUp},
        {"us", 9, Qt::Key_Escape, Key::timeout},
        {"fr", w, Qt::Key_Z, Key::blueUp},
        {"fr", a, Qt::Key_Q, Key::blueLeft},
        {"fr", s, Qt::Key_S, Key::blueDown},
        {"fr", d, Qt::Key_D, Key::blueRight},
        {"fr", leftShift, Qt::Key_Shift, Key::blueThrowUp},
        {"fr", q, Qt::Key_A, Key::other},
        {"fr", z, Qt::Key_W, Key::other},
        {"de", w, Qt::Key_W, Key::blueUp},
        {"de", a, Qt::Key_A, Key::blueLeft},
        {"de", s, Qt::Key_S, Key::blueDown},
        {"de", d, Qt::Key_D, Key::blueRight},
        {"de", y, Qt::Key_Z, Key::other},
        {"de", z, Qt::Key_Y, Key::other},
    };
    for (const auto& [layout, code, qtKey, key] : keys)
        EXPECT_EQ(gameKey(qtKey, code, 0, defaultKeyPlaces), key) << layout << " " << code;
}

class KeyPreview : public StartedWindow {
protected:
    void press(Qt::Key key, bool autoRepeat = false, quint32 keysym = 0) {
        send(QEvent::KeyPress, key, autoRepeat, keysym);
    }
    void release(Qt::Key key) { send(QEvent::KeyRelease, key, false, 0); }
    void send(QEvent::Type type, Qt::Key key, bool autoRepeat, quint32 keysym, quint32 code = 0) {
        QKeyEvent event(type, key, Qt::NoModifier, code, keysym, 0, QString(), autoRepeat);
        QCoreApplication::sendEvent(native(), &event);
    }
    // A key as X11 and Wayland send it: its place, and what it says there.
    void pressAt(quint32 code, Qt::Key key) {
        send(QEvent::KeyPress, key, false, 0, code);
        send(QEvent::KeyRelease, key, false, 0, code);
    }
    QPointF red() {
        return {GameAccess::state(game).side(Side::red).x, GameAccess::state(game).side(Side::red).y};
    }
    QPointF blue() {
        return {GameAccess::state(game).side(Side::blue).x, GameAccess::state(game).side(Side::blue).y};
    }
    void focus(Control c) {
        window.setFocus(c);
        ASSERT_EQ(QApplication::focusWidget(), window.childWidget(c));
    }
};

// Right moves player 1 by the player speed, once per key-down, whatever has the
// focus: a sprite and a button that ignore arrows, boxes that use them.
TEST_F(KeyPreview, EveryKeyDownReachesTheGameOnceWhateverHasTheFocus) {
    for (Control focused : {Control::playerSprite, Control::playerSpeedBox, Control::autoplayBox,
                            Control::donateButton, Control::playerScoreBox}) {
        SCOPED_TRACE(std::string(layout::entry(focused).name));
        focus(focused);
        const double before = GameAccess::state(game).side(Side::red).x;
        QTest::keyClick(native(), Qt::Key_Left);
        EXPECT_EQ(GameAccess::state(game).side(Side::red).x, before - 150);
    }
}

TEST_F(KeyPreview, AutoRepeatedKeyDownsCountEach) {
    focus(Control::playerSpeedBox);
    const double before = GameAccess::state(game).side(Side::red).y;
    press(Qt::Key_Up);
    press(Qt::Key_Up, true);
    press(Qt::Key_Up, true);
    EXPECT_EQ(GameAccess::state(game).side(Side::red).y, before - 3 * 150);
}

TEST_F(KeyPreview, TheFocusedBoxStillGetsWhatIsTyped) {
    focus(Control::playerSpeedBox);
    GameAccess::state(game).side(Side::red).throwUp = true;
    QTest::keyClick(native(), '7');
    EXPECT_EQ(window.text(Control::playerSpeedBox), "1507");
    EXPECT_FALSE(GameAccess::state(game).side(Side::red).throwUp);
    QTest::keyClick(native(), Qt::Key_Space);
    EXPECT_TRUE(GameAccess::state(game).side(Side::red).throwUp);
    EXPECT_EQ(window.text(Control::playerSpeedBox), "1507 ");
}

TEST_F(KeyPreview, EscapeTogglesTimeoutFromASettingsBox) {
    focus(Control::ballSpeedBox);
    QTest::keyClick(native(), Qt::Key_Escape);
    EXPECT_EQ(caption(), "(ESC) Timeout");
    EXPECT_EQ(QApplication::focusWidget(), window.childWidget(Control::playerSprite));
}

// Two people at one keyboard, their key-downs interleaved, a key pressed
// again after its release: each reaches its own side once, and neither
// side's keys move or lower the other's. The desktop's repeats of a held key
// are the window's own to make (held_keys_test.cpp).
TEST_F(KeyPreview, TwoPeoplesKeysReachTheirOwnSidesTogether) {
    constexpr quint32 leftShift = 0xffe1, rightShift = 0xffe2;
    press(Qt::Key_F2);
    ASSERT_TRUE(game.bluePlayedByPerson());
    auto& m = GameAccess::state(game);
    m.side(Side::red).x = m.side(Side::blue).x = 5000, m.side(Side::red).y = m.side(Side::blue).y = 9000;
    press(Qt::Key_Shift, false, leftShift);
    press(Qt::Key_Space);
    press(Qt::Key_A);
    press(Qt::Key_Left);
    press(Qt::Key_A, true);
    press(Qt::Key_Left, true);
    release(Qt::Key_A);
    release(Qt::Key_Left);
    press(Qt::Key_A);
    press(Qt::Key_Left);
    press(Qt::Key_W);
    press(Qt::Key_Down);
    EXPECT_EQ(red(), QPointF(5000 - 2 * 150, 9150));
    EXPECT_EQ(blue(), QPointF(5000 - 2 * 150, 8850));
    press(Qt::Key_Space);
    press(Qt::Key_Shift, false, leftShift);
    press(Qt::Key_S);
    press(Qt::Key_D);
    EXPECT_TRUE(m.side(Side::red).throwUp);
    EXPECT_FALSE(m.side(Side::blue).throwUp);
    press(Qt::Key_Shift, false, leftShift);
    press(Qt::Key_Right);
    press(Qt::Key_Shift, false, rightShift);  // red's, as any other key
    EXPECT_FALSE(m.side(Side::red).throwUp);
    EXPECT_TRUE(m.side(Side::blue).throwUp);
    EXPECT_EQ(red(), QPointF(5000 - 150, 9150));
    EXPECT_EQ(blue(), QPointF(5000 - 150, 9000));
    press(Qt::Key_F2);
    EXPECT_FALSE(game.bluePlayedByPerson());
}

// What the keys at W A S D's places say on a US, a French and a German keyboard.
TEST_F(KeyPreview, TheKeysAtWASDsPlacesMoveBlueOnEveryLayout) {
    const struct {
        const char* layout;
        Qt::Key w, a, s, d;
    } layouts[] = {
        {"us", Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D},
        {"fr", Qt::Key_Z, Qt::Key_Q, Qt::Key_S, Qt::Key_D},
        {"de", Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D},
    };
    press(Qt::Key_F2);
    ASSERT_TRUE(game.bluePlayedByPerson());
    auto& m = GameAccess::state(game);
    for (const auto& [layout, w, a, s, d] : layouts) {
        SCOPED_TRACE(layout);
        m.side(Side::red).x = m.side(Side::blue).x = 5000, m.side(Side::red).y = m.side(Side::blue).y = 9000;
        pressAt(25, w);
        pressAt(38, a);
        pressAt(38, a);
        pressAt(39, s);
        pressAt(39, s);
        pressAt(40, d);
        pressAt(50, Qt::Key_Shift);
        EXPECT_EQ(blue(), QPointF(5000 - 150, 9150));
        EXPECT_TRUE(m.side(Side::blue).throwUp);
        EXPECT_EQ(red(), QPointF(5000, 9000));
    }
}

// A side's key moved to another place: the new one moves it, the old one is nobody's.
TEST_F(KeyPreview, AKeyMovedToAnotherPlaceMovesItsSideAndTheOldOneNoLonger) {
    constexpr quint32 a = 38, z = 52, i = 31;
    KeyPlaces places = defaultKeyPlaces;
    places.set(Side::blue, Move::left, KeyPlace{z, Qt::Key_Z});
    places.set(Side::red, Move::up, KeyPlace{i, Qt::Key_I});
    window.setKeyPlaces(places);
    press(Qt::Key_F2);
    auto& m = GameAccess::state(game);
    m.side(Side::red).x = m.side(Side::blue).x = 5000, m.side(Side::red).y = m.side(Side::blue).y = 9000;
    pressAt(z, Qt::Key_Z);
    pressAt(a, Qt::Key_A);
    pressAt(i, Qt::Key_I);
    pressAt(0, Qt::Key_Up);
    EXPECT_EQ(blue(), QPointF(5000 - 150, 9000));
    EXPECT_EQ(red(), QPointF(5000, 9000 - 150));
    window.setKeyPlaces(defaultKeyPlaces);
    pressAt(a, Qt::Key_A);
    pressAt(z, Qt::Key_Z);
    EXPECT_EQ(blue(), QPointF(5000 - 2 * 150, 9000));
    EXPECT_EQ(red(), QPointF(5000, 9000 - 150));
}

// The quit prompt is a window of its own: what is typed there is the prompt's.
TEST_F(KeyPreview, KeysTypedInTheQuitPromptStayThere) {
    QtPlatform qtPlatform(window);
    std::vector<std::string> answers;
    platform.onPrompt = [&](const std::string& message, const std::string& title,
                            const std::string& proposed) {
        return answers.emplace_back(qtPlatform.prompt(message, title, proposed));
    };
    // Types into the first prompt once it has the keyboard; cancels any other.
    QTimer typist;
    int waited = 0;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (!answers.empty() || ++waited > 500) return dialog->reject();
        if (!dialog->isActiveWindow()) return;
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Right);
        QTest::keyClick(dialog->windowHandle(), 'n');
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    typist.start(10);

    const double before = GameAccess::state(game).side(Side::red).x;
    QTest::keyClick(native(), Qt::Key_End);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front(), "Yn");
    EXPECT_EQ(GameAccess::state(game).side(Side::red).x, before);
}

}  // namespace
