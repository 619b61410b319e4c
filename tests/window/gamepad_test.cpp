// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLocalServer>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/desktop/qt_platform.h"
#include "app/pads/gamepads.h"
#include "app/pads/joystick_devices.h"
#include "constants/court.h"
#include "game_access.h"
#include "interface/window_events.h"
#include "settable_pad.h"
#include "started_window.h"

namespace {

constexpr int waitLimit = 5000;  // milliseconds
constexpr double step = 150;     // the player speed in the settings

// When each key reached the game, in milliseconds from the first.
struct PressTimes final : NoWindowEvents {
    void keyDown(Key) override {
        if (!clock.isValid()) clock.start();
        at.push_back(clock.elapsed());
    }

    QElapsedTimer clock;
    std::vector<qint64> at;
};

// The real window and game after start-up (in timeout), with pads listening.
// Each test runs with pads that have a device node, which wakes the game when
// they are set, and with pads that have none, which the game reads on a timer.
class Gamepad : public StartedWindow, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StartedWindow::SetUp();
        ASSERT_TRUE(pads.listen());
    }
    bool withNodes() const { return GetParam(); }

    // Listens as a new device in the input folder makes the game do, but only
    // until the pad is found: from then on a pad with a node is read only when
    // its node wakes the game.
    SettablePad& plugIn() {
        auto& pad = *virtualPads.emplace_back(std::make_unique<SettablePad>(withNodes()));
        EXPECT_TRUE(pad.plugged());
        const std::size_t count = pads.padCount() + 1;
        pads.listen(std::chrono::milliseconds(0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pads.padCount() == count; }, waitLimit));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pads.polling() != withNodes(); }, waitLimit));
        return pad;
    }
    QString nodeOf(SDL_JoystickID id) const {
        for (const auto& pad : virtualPads)
            if (pad->id() == id) return pad->node();
        return {};
    }
    void unplug(SettablePad& pad) {
        const std::size_t count = pads.padCount() - 1;
        pad.unplug();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pads.padCount() == count; }, waitLimit));
    }
    // Returns once the game has read the pad and what that pressed has arrived.
    void set(SettablePad& pad, SDL_GameControllerButton button, bool down) {
        pad.set(button, down);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pad.read(button, down); }, waitLimit));
        QCoreApplication::sendPostedEvents();
    }
    void tap(SettablePad& pad, SDL_GameControllerButton button) {
        set(pad, button, true);
        set(pad, button, false);
    }
    void setStick(SettablePad& pad, int x, int y) {
        pad.setStick(x, y);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pad.readStick(x, y); }, waitLimit));
        QCoreApplication::sendPostedEvents();
    }
    MatchState& state() { return GameAccess::state(game); }
    QPointF player() { return {state().side(Side::red).x, state().side(Side::red).y}; }
    QPointF blue() { return {state().side(Side::blue).x, state().side(Side::blue).y}; }
    // Which sides a pad's left moves, as {red, blue} steps.
    QPointF leftMoves(SettablePad& pad) {
        const QPointF red = player(), blueBefore = blue();
        tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        return {(red - player()).x() / step, (blueBefore - blue()).x() / step};
    }
    void placeAtCentre() {
        state().side(Side::red).x = state().side(Side::blue).x = 5000;
        state().side(Side::red).y = state().side(Side::blue).y = 9000;
    }

    Gamepads pads{window, [this](SDL_JoystickID id) { return nodeOf(id); }};
    std::vector<std::unique_ptr<SettablePad>> virtualPads;
};

INSTANTIATE_TEST_SUITE_P(WokenOrPolled, Gamepad, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "WokenByANode" : "ReadOnATimer";
                         });

// In timeout, where keys still move player 1 and set the throw; from the
// sprite that start-up focuses.
TEST_P(Gamepad, EachButtonAndDirectionReachesTheGameAsItsKey) {
    SettablePad& pad = plugIn();
    const struct {
        SDL_GameControllerButton button;
        QPointF moved;
    } directions[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-step, 0}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {0, -step}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {step, 0}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {0, step}},
    };
    for (const auto& [button, moved] : directions) {
        SCOPED_TRACE(button);
        const QPointF before = player();
        state().side(Side::red).throwUp = true;
        tap(pad, button);
        EXPECT_EQ(player(), before + moved);
        EXPECT_FALSE(state().side(Side::red).throwUp);  // as any key does
    }

    tap(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(state().side(Side::red).throwUp);
    tap(pad, SDL_CONTROLLER_BUTTON_B);  // no key of the game's
    EXPECT_TRUE(state().side(Side::red).throwUp);

    tap(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(caption(), "(ESC) Timeout");
    tap(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(caption(), "(ESC) Resume");

    int prompts = 0;
    platform.onPrompt = [&](const std::string&, const std::string&, const std::string&) {
        ++prompts;
        return std::string("N");
    };
    tap(pad, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(prompts, 1);
}

TEST_P(Gamepad, AHeldDirectionRepeatsAndStopsOnRelease) {
    SettablePad& pad = plugIn();
    const double top = state().side(Side::red).y = court::areaTop;
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(state().side(Side::red).y, top + step);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().side(Side::red).y >= top + 3 * step; }, waitLimit));
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_FALSE(pads.repeating());
    const double released = state().side(Side::red).y;
    QCoreApplication::processEvents();
    EXPECT_EQ(state().side(Side::red).y, released);
}

// A held direction is pressed at once, again after the usual half-second
// delay, then at the desktop's key repeat rate. Timers fire late on a busy
// machine, never more than a little early: the bounds hold either way, and
// are far from a repeat with no delay or one twice a second.
TEST_P(Gamepad, AHeldDirectionRepeatsAfterTheDelayAtTheDesktopsRate) {
    SettablePad& pad = plugIn();
    PressTimes presses;
    window.attach(presses);
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    constexpr std::size_t repeats = 10;
    const bool repeated = QTest::qWaitFor([&] { return presses.at.size() > repeats + 1; }, waitLimit);
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    window.attach(game);
    ASSERT_TRUE(repeated) << presses.at.size() << " presses";
    EXPECT_GE(presses.at[1] - presses.at[0], 400);
    const double interval = 1000.0 / QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    const qint64 repeating = presses.at[repeats + 1] - presses.at[1];
    EXPECT_GE(repeating, 0.8 * repeats * interval);
    EXPECT_LT(repeating, 2500);
}

// A second direction joins the first: letting it go leaves the first held.
TEST_P(Gamepad, LettingGoOfOneDirectionLeavesTheOtherHeld) {
    SettablePad& pad = plugIn();
    const QPointF start = player();
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(state().side(Side::red).y, start.y() - step);
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_TRUE(pads.repeating());
    const double x = state().side(Side::red).x;
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().side(Side::red).x < x; }, waitLimit));
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_FALSE(pads.repeating());
}

// While another program has the keyboard a pad plays no part in the game,
// and plays again as soon as the game's window has it back.
TEST_P(Gamepad, NothingReachesTheGameWhileAnotherWindowIsActive) {
    SettablePad& pad = plugIn();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const QPointF before = player();
    tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    tap(pad, SDL_CONTROLLER_BUTTON_A);
    tap(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(player(), before);
    EXPECT_FALSE(state().side(Side::red).throwUp);
    EXPECT_EQ(caption(), "(ESC) Resume");

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(player(), before - QPointF(step, 0));
}

// Each axis has its dead zone, a quarter of its travel; a diagonal holds both arrows.
TEST_P(Gamepad, TheStickHasADeadZoneAndItsDiagonalsPressBothArrows) {
    SettablePad& pad = plugIn();
    const struct {
        int x, y;
        QPointF moved;
    } cases[] = {
        {7000, 0, {0, 0}},
        {-7000, 7000, {0, 0}},
        {0, -8000, {0, 0}},
        {9000, 0, {step, 0}},
        {0, -9000, {0, -step}},
        {-20000, 20000, {-step, step}},
        {32767, -32768, {step, -step}},
    };
    for (const auto& [x, y, moved] : cases) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const QPointF before = player();
        setStick(pad, x, y);
        EXPECT_EQ(player(), before + moved);
        setStick(pad, 0, 0);
        EXPECT_FALSE(pads.repeating());
    }
}

TEST_P(Gamepad, APadPluggedInDuringARallyOrInTimeoutPlays) {
    SettablePad& first = plugIn();  // in timeout
    tap(first, SDL_CONTROLLER_BUTTON_START);
    ASSERT_EQ(caption(), "(ESC) Timeout");
    ASSERT_TRUE(window.timerEnabled());

    SettablePad& second = plugIn();  // in the rally
    const double before = state().side(Side::red).x;
    tap(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(state().side(Side::red).x, before - step);
}

TEST_P(Gamepad, APadUnpluggedWhileHoldingLeavesNothingHeld) {
    SettablePad& pad = plugIn();
    set(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    setStick(pad, 30000, 0);
    ASSERT_TRUE(pads.repeating());
    unplug(pad);
    EXPECT_FALSE(pads.repeating());
}

// Both move player 1; one letting go leaves what the other holds held.
TEST_P(Gamepad, TwoPadsEachPlayPlayerOne) {
    SettablePad& one = plugIn();
    SettablePad& two = plugIn();
    const QPointF before = player();
    tap(one, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    tap(two, SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(player(), before + QPointF(-step, -step));

    set(one, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    setStick(two, 0, 30000);
    set(one, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_TRUE(pads.repeating());
    unplug(two);
    EXPECT_FALSE(pads.repeating());
    tap(one, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(state().side(Side::red).throwUp);
}

// In timeout, where Y hands blue over as F2 does.
TEST_P(Gamepad, OnePadInATwoPlayerGamePlaysBlueAndYHandsBlueBack) {
    SettablePad& pad = plugIn();
    tap(pad, SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(game.bluePlayedByPerson());
    placeAtCentre();
    EXPECT_EQ(leftMoves(pad), QPointF(0, 1));
    tap(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(state().side(Side::blue).throwUp);
    EXPECT_FALSE(state().side(Side::red).throwUp);
    const QPointF red = player();
    QTest::keyClick(native(), Qt::Key_Left);  // the arrows stay red's
    EXPECT_EQ(player(), red - QPointF(step, 0));

    tap(pad, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_FALSE(game.bluePlayedByPerson());
    EXPECT_EQ(leftMoves(pad), QPointF(1, 0));
}

// The controls page tells which pad plays which side with a friend on blue;
// swapped there, a lone pad plays red beside the arrows.
TEST_P(Gamepad, TheControlsPageTellsThePadsSidesAndSwapsThem) {
    window.setPads({[this] { return pads.sidesSaid(); }, [this] { pads.swapSides(); }});
    SettablePad& pad = plugIn();
    window.showControls();
    const auto said = [this] {
        for (const QLabel* label : window.controlsPage().findChildren<QLabel*>())
            if (label->text().startsWith("Pads")) return label->text().toStdString();
        return std::string();
    };
    EXPECT_EQ(said(), "Pads: alone, every pad plays red; with a friend on blue, pad 1 plays blue.");
    for (QPushButton* button : window.controlsPage().findChildren<QPushButton*>())
        if (button->text() == "Swap the pads' sides") QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(said(), "Pads: alone, every pad plays red; with a friend on blue, pad 1 plays red.");
    const QPointF red = player();
    tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // no key reaches the game under the page
    EXPECT_EQ(player(), red);
    QTest::keyClick(native(), Qt::Key_Escape);
    QTest::keyClick(native(), Qt::Key_F2);
    ASSERT_TRUE(game.bluePlayedByPerson());
    placeAtCentre();
    EXPECT_EQ(leftMoves(pad), QPointF(1, 0));
}

// F2 and the pad's top button are one key: either hands blue over in
// timeout and either hands it back; in play neither does.
TEST_P(Gamepad, F2AndThePadsTopButtonHandBlueOverInTimeoutOnly) {
    SettablePad& pad = plugIn();
    const std::function<void()> f2 = [&] { QTest::keyClick(native(), Qt::Key_F2); };
    const std::function<void()> y = [&] { tap(pad, SDL_CONTROLLER_BUTTON_Y); };
    const std::pair<std::function<void()>, bool> handOvers[] = {
        {f2, true}, {y, false}, {y, true}, {f2, false}};
    for (const auto& [handOver, person] : handOvers) {
        handOver();
        EXPECT_EQ(game.bluePlayedByPerson(), person);
    }
    QTest::keyClick(native(), Qt::Key_Escape);
    ASSERT_TRUE(window.timerEnabled());
    for (const auto& handOver : {f2, y}) {
        handOver();
        EXPECT_FALSE(game.bluePlayedByPerson());
    }
}

TEST_P(Gamepad, TwoPadsPlayOneSideEachAndKeepItWhenTheOtherIsUnplugged) {
    for (const bool unplugRed : {true, false}) {
        SCOPED_TRACE(unplugRed);
        SettablePad& one = plugIn();
        SettablePad& two = plugIn();
        if (!game.bluePlayedByPerson()) tap(two, SDL_CONTROLLER_BUTTON_Y);
        placeAtCentre();
        EXPECT_EQ(leftMoves(one), QPointF(1, 0));
        EXPECT_EQ(leftMoves(two), QPointF(0, 1));
        // Each side's held direction repeats on its own.
        set(one, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        set(two, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
        const double redY = state().side(Side::red).y, blueY = state().side(Side::blue).y;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return state().side(Side::red).y >= redY + 2 * step &&
                       state().side(Side::blue).y <= blueY - 2 * step;
            },
            waitLimit))
            << redY << " " << state().side(Side::red).y << " " << blueY << " " << state().side(Side::blue).y;
        set(one, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        set(two, SDL_CONTROLLER_BUTTON_DPAD_UP, false);

        unplug(unplugRed ? one : two);
        SettablePad& left = unplugRed ? two : one;
        EXPECT_EQ(leftMoves(left), unplugRed ? QPointF(0, 1) : QPointF(1, 0));
        unplug(left);
    }
}

// The real prompt: Back opens it, A takes its proposed answer as Enter does, B
// and Start leave it as Escape does. The game is told no either way, so that
// it plays on.
TEST_P(Gamepad, TheQuitPromptTakesAAsEnterAndBOrStartAsEscape) {
    SettablePad& pad = plugIn();
    QtPlatform qtPlatform(window);
    std::vector<std::string> answers;
    platform.onPrompt = [&](const std::string& message, const std::string& title,
                            const std::string& proposed) {
        answers.push_back(qtPlatform.prompt(message, title, proposed));
        return std::string("N");
    };
    for (const auto& [button, answer] :
         {std::pair{SDL_CONTROLLER_BUTTON_A, "Y"}, std::pair{SDL_CONTROLLER_BUTTON_B, ""},
          std::pair{SDL_CONTROLLER_BUTTON_START, ""}}) {
        SCOPED_TRACE(answer);
        answers.clear();
        // Given back the keyboard as a desktop does once a prompt has gone; the
        // offscreen platform does not.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Presses the answer once the prompt is open; after a while answers it
        // with what neither button gives.
        QTimer answerer;
        int waited = 0;
        QObject::connect(&answerer, &QTimer::timeout, [&, button = button] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (++waited > 300) {
                dialog->setTextValue(QStringLiteral("no answer"));
                return dialog->accept();
            }
            pad.set(button, true);
        });
        answerer.start(10);
        set(pad, SDL_CONTROLLER_BUTTON_BACK, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, waitLimit));
        answerer.stop();
        set(pad, button, false);
        set(pad, SDL_CONTROLLER_BUTTON_BACK, false);
        EXPECT_EQ(answers, std::vector<std::string>{answer});
    }
}

TEST_P(Gamepad, NoTextLandsInAFocusedSettingsBox) {
    SettablePad& pad = plugIn();
    window.setFocus(Control::playerSpeedBox);
    ASSERT_EQ(QApplication::focusWidget(), window.childWidget(Control::playerSpeedBox));
    const std::string text = window.text(Control::playerSpeedBox);
    const double before = state().side(Side::red).x;
    tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    tap(pad, SDL_CONTROLLER_BUTTON_A);
    tap(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(state().side(Side::red).x, before - step);
    EXPECT_TRUE(state().side(Side::red).throwUp);
    EXPECT_EQ(window.text(Control::playerSpeedBox), text);
}

// SDL keeps out of the process: the game's own SIGINT and SIGTERM stay, and
// no video is started.
TEST_P(Gamepad, SdlTakesNoSignalsAndNoVideo) {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// A pad plugged in before the game starts: the kernel's list at start shows
// it, and the game listens at once without waiting for a device to change.
class PadAtStart : public StartedWindow {
protected:
    // SDL started as the game starts it, out of the session bus's sight, so
    // that the pad exists before the game looks.
    void SetUp() override {
        StartedWindow::SetUp();
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
        address.isEmpty() ? qunsetenv("DBUS_SESSION_BUS_ADDRESS")
                          : qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        ASSERT_TRUE(pad.emplace(false).plugged());
        ASSERT_TRUE(QDir(deviceList.path()).mkdir(QStringLiteral("js0")));
    }
    void TearDown() override {
        pad.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::optional<SettablePad> pad;
    const QTemporaryDir deviceList;
};

TEST_F(PadAtStart, PlaysAtOnce) {
    Gamepads pads(window, {}, deviceList.path());
    pads.watch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads.padCount() == 1; }, waitLimit));
    MatchState& state = GameAccess::state(game);
    const double before = state.side(Side::red).x;
    pad->set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.side(Side::red).x == before - step; }, waitLimit));
    pad->set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
}

// A session bus that takes connections and never answers, as a hung one does:
// SDL starts without going near it, and the game's own address stays. Each
// test runs in a process of its own, so SDL meets the bus here for the first time.
TEST(GamepadSessionBus, SdlStartsWithoutTheSessionBus) {
    const QTemporaryDir folder;
    QLocalServer bus;
    ASSERT_TRUE(bus.listen(folder.filePath(QStringLiteral("bus"))));
    const QByteArray address = "unix:path=" + bus.fullServerName().toUtf8();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    GameWindow window;
    Gamepads pads(window);
    ASSERT_TRUE(pads.listen());
    EXPECT_FALSE(bus.waitForNewConnection(0));
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), address);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// What the kernel shows of input devices: a joystick node, or the key bitmap
// of a device with joystick or pad buttons.
TEST(JoystickDevices, AJoystickOrPadIsToldFromKeyboardsAndMice) {
    const struct {
        const char* device;
        const char* keys;
        bool joystick;
    } devices[] = {
        {"input0", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe", false},  // keyboard
        {"input1", "1f0000 0 0 0 0", false},                                                    // mouse
        {"input2", "7fdb000000000000 0 0 0 0", true},                                           // pad
        {"input3", "ffff00000000 0 0 0 0", true},                                               // joystick
        {"js0", nullptr, true},
    };
    EXPECT_FALSE(joystickListed(QStringLiteral("/nonexistent")));
    for (const auto& [device, keys, joystick] : devices) {
        SCOPED_TRACE(device);
        const QTemporaryDir folder;
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("%1/capabilities").arg(device)));
        if (keys) {
            QFile file(folder.filePath(QStringLiteral("%1/capabilities/key").arg(device)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(keys) + '\n');
        }
        EXPECT_EQ(joystickListed(folder.path()), joystick);
    }
}

}  // namespace
