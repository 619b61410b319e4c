// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <map>

#include "app/window/game_window.h"
#include "interface/window_events.h"

// Two people holding keys at once, as a desktop sends them: its repeats come
// only for the key pressed last.
namespace {
constexpr quint32 leftShiftKeysym = 0xffe1;
// In milliseconds: long enough for the delay and several repeats at any desktop's rate.
constexpr int patience = 5000;

class CountedKeys final : public NoWindowEvents {
public:
    void keyDown(Key key) override { ++count[key]; }
    bool bluePlayedByPerson() const override { return bluePerson; }

    std::map<Key, int> count;
    bool bluePerson = false;
};

class TwoPeopleHolding : public ::testing::Test {
protected:
    void SetUp() override {
        window.attach(keys);
        window.setKeyPreview(true);
        blueTo(true);
        window.showAndActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void blueTo(bool person) {
        keys.bluePerson = person;
        window.blueChangedHands();
    }
    void send(QEvent::Type type, Qt::Key key, bool autoRepeat = false, quint32 keysym = 0) {
        QKeyEvent event(type, key, Qt::NoModifier, 0, keysym, 0, QString(), autoRepeat);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    void press(Qt::Key key, bool autoRepeat = false, quint32 keysym = 0) {
        send(QEvent::KeyPress, key, autoRepeat, keysym);
    }
    void release(Qt::Key key, bool autoRepeat = false) { send(QEvent::KeyRelease, key, autoRepeat); }
    // The desktop's repeat of a held key: a release and a press, both marked as repeats.
    void desktopRepeats(Qt::Key key) {
        release(key, true);
        press(key, true);
    }
    bool reaches(Key key, int count) {
        return QTest::qWaitFor([&] { return keys.count[key] >= count; }, patience);
    }

    CountedKeys keys;
    GameWindow window;
};

// Blue holds A; red presses and holds Right, and the desktop's repeats of A
// stop. Both keep repeating, each pressed once at once, first repeated after
// the desktop's delay, and none of the desktop's repeats counted.
TEST_F(TwoPeopleHolding, TwoHeldKeysRepeatTogetherWhateverTheDesktopRepeats) {
    QElapsedTimer sinceA;
    sinceA.start();
    press(Qt::Key_A);
    desktopRepeats(Qt::Key_A);
    desktopRepeats(Qt::Key_A);
    EXPECT_EQ(keys.count[Key::blueLeft], 1);
    press(Qt::Key_Right);
    desktopRepeats(Qt::Key_Right);
    EXPECT_EQ(keys.count[Key::right], 1);
    EXPECT_EQ(keys.count[Key::blueLeft], 1);

    ASSERT_TRUE(reaches(Key::blueLeft, 2));
    EXPECT_GE(sinceA.elapsed(), 450);
    ASSERT_TRUE(reaches(Key::blueLeft, 5));
    ASSERT_TRUE(reaches(Key::right, 5));
    EXPECT_TRUE(window.repeats(Key::blueLeft));
    EXPECT_TRUE(window.repeats(Key::right));
}

// The desktop's repeat of A marks its release as a repeat: A is still held.
// A's own release stops A alone.
TEST_F(TwoPeopleHolding, ReleasingAKeyStopsItAlone) {
    press(Qt::Key_A);
    press(Qt::Key_Right);
    ASSERT_TRUE(reaches(Key::blueLeft, 3));
    release(Qt::Key_A, true);
    EXPECT_TRUE(window.repeats(Key::blueLeft));
    release(Qt::Key_A);
    EXPECT_FALSE(window.repeats(Key::blueLeft));
    const int pressesOfA = keys.count[Key::blueLeft];
    ASSERT_TRUE(reaches(Key::right, keys.count[Key::right] + 3));
    EXPECT_EQ(keys.count[Key::blueLeft], pressesOfA);
    EXPECT_TRUE(window.repeats(Key::right));
}

// Held as the second person came: the desktop's first repeat starts the hold.
TEST_F(TwoPeopleHolding, ARepeatOfAKeyNotSeenPressedStartsItsHold) {
    press(Qt::Key_Down, true);
    press(Qt::Key_Down, true);
    EXPECT_EQ(keys.count[Key::down], 1);
    EXPECT_TRUE(window.repeats(Key::down));
}

// A key let go where the window cannot see it, and a game one person plays
// again: no key repeats on.
TEST_F(TwoPeopleHolding, LosingTheFocusOrTheSecondPersonStopsEveryRepeat) {
    QWidget elsewhere;
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"the focus goes to another window",
         [&] {
             elsewhere.show();
             elsewhere.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
         }},
        {"the computer plays blue again", [&] { blueTo(false); }},
    };
    for (const auto& [stop, act] : stops) {
        SCOPED_TRACE(stop);
        blueTo(true);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        press(Qt::Key_W);
        press(Qt::Key_Up);
        act();
        EXPECT_FALSE(window.repeats(Key::blueUp));
        EXPECT_FALSE(window.repeats(Key::up));
    }
}

// Only the movement keys are the window's to repeat: the throw-up keys, and
// every key while the computer plays blue, reach the game as the desktop sends them.
TEST_F(TwoPeopleHolding, OtherKeysAndTheOnePlayerGameHearTheDesktopsRepeats) {
    press(Qt::Key_Shift, false, leftShiftKeysym);
    press(Qt::Key_Shift, true, leftShiftKeysym);
    press(Qt::Key_Space);
    press(Qt::Key_Space, true);
    EXPECT_EQ(keys.count[Key::blueThrowUp], 2);
    EXPECT_EQ(keys.count[Key::throwUp], 2);

    blueTo(false);
    press(Qt::Key_Left);
    press(Qt::Key_Left, true);
    press(Qt::Key_A, true);
    EXPECT_EQ(keys.count[Key::left], 2);
    EXPECT_EQ(keys.count[Key::blueLeft], 1);
    EXPECT_FALSE(window.repeats(Key::left));
    EXPECT_FALSE(window.repeats(Key::blueLeft));
}

}  // namespace
