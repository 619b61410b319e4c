// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game in the real window, autoplay on and talking off, measured
// while it plays, while the announcer waits and while it stands in timeout.
// Run it under Xvfb: xvfb-run -a fronton_window_bench [--seconds N] [--scale R] [--pad]
// [--fullscreen] [--first-frame] (a screen of at least 1001 x 668 times R).
// With --first-frame it only prints when the first frame came, as
// fronton_bare_window does for a bare window, and ends. With --pad a
// virtual pad, with a stand-in for a device node, is plugged in once the
// first frame is up, and stays there, untouched. In full screen it plays on the whole screen, and also times
// the first frame after switching in, after start-up, and back out, at the end.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "app/desktop/qt_platform.h"
#include "app/desktop/translations.h"
#include "app/network/host_room.h"
#include "app/pads/gamepads.h"
#include "app/screen_reader/window_accessibility.h"
#include "app/window/after_first_frame.h"
#include "app/window/game_window.h"
#include "app/window/x11_frames.h"
#include "constants/court.h"
#include "first_frame.h"
#include "game/game.h"
#include "game_access.h"
#include "idle_pad.h"
#include "net/recorder.h"
#include "process_usage.h"
#include "report.h"
#include "stand_in_node.h"
#include "switch_frame.h"
#include "tick_log.h"
#include "tick_timer_watch.h"
#include "timed_window.h"

namespace {

using Seconds = std::chrono::duration<double>;

// Every point holds the game for the announcer's eight seconds, so no side
// can reach the 21 points that end the program within this span.
constexpr double longestSpan = 120;
constexpr double announcerSpan = 9;  // the driven point's wait, and a little play after it
constexpr double timeoutSpan = 10;
constexpr double settleSpan = 2;

std::chrono::milliseconds milliseconds(double seconds) {
    return std::chrono::round<std::chrono::milliseconds>(Seconds(seconds));
}

// Returns once the span is over and whatever tick is running has finished.
void runEventLoopFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds(seconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Options {
    double seconds = 60;  // the running span
    double scale = 1;     // device pixels to the logical pixel
    bool pad = false;     // a pad plugged in
    bool fullScreen = false;
    bool firstFrameOnly = false;
};

[[noreturn]] void usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--seconds N] [--scale R] [--pad] [--fullscreen] [--first-frame]\n"
                 "  (N from 1 to %g, default 60; R from 1 to 3, default 1)\n",
                 program, longestSpan);
    std::exit(2);
}

Options readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pad") == 0) {
            options.pad = true;
            continue;
        }
        if (std::strcmp(argv[i], "--fullscreen") == 0) {
            options.fullScreen = true;
            continue;
        }
        if (std::strcmp(argv[i], "--first-frame") == 0) {
            options.firstFrameOnly = true;
            continue;
        }
        if (i + 1 == argc) usage(argv[0]);
        if (std::strcmp(argv[i], "--seconds") == 0)
            options.seconds = std::strtod(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--scale") == 0)
            options.scale = std::strtod(argv[++i], nullptr);
        else
            usage(argv[0]);
    }
    if (!(options.seconds >= 1 && options.seconds <= longestSpan) ||
        !(options.scale >= 1 && options.scale <= 3))
        usage(argv[0]);
    return options;
}

// Autoplay on, talking off, the default speeds, in a folder of its own.
bool enterGameFolder(const QTemporaryDir& folder) {
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) return false;
    std::ofstream("settings", std::ios::binary) << "N,150,10,100,Y\r\n";
    return true;
}

Usage usageOver(double seconds) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    runEventLoopFor(seconds);
    return {Seconds(std::chrono::steady_clock::now() - wallStart).count(), cpuSeconds() - cpuStart};
}

}  // namespace

int main(int argc, char** argv) {
    const double mainEntered = bootClock();
    const double processStarted = processStartOnBootClock();
    const Options options = readOptions(argc, argv);
    // What a desktop at that scale tells every Qt program.
    if (options.scale != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    sendFramesWithRequests();  // as the game's main() does
    QApplication app(argc, argv);
    unsetFramesVariable();
    const Translations translations;
    const QTemporaryDir folder;
    if (!enterGameFolder(folder)) {
        std::fputs("fronton_window_bench: cannot make a game folder\n", stderr);
        return 1;
    }

    // Put together as the game's own main() does, with the log listening in.
    WindowAccessibility accessibility;
    GameWindow window(accessibility);
    TickLog log;
    TimedWindow timedWindow(window, log);
    const TickTimerWatch tickTimerWatch(window.tickTimer(), log);
    QtPlatform platform(window);
    Recorder recorder(timedWindow, platform);
    Game game(recorder, recorder);
    recorder.attach(game);
    HostRoom host(recorder, game, window, platform);
    window.attach(host);

    QEventLoop firstFrameLoop;
    const FirstFrame firstFrame(window, [&] { firstFrameLoop.quit(); });
    game.startUp();
    const StandInNode padNode;  // never woken: a pad left alone
    Gamepads pads(window, [&](SDL_JoystickID) { return padNode.path(); });
    afterFirstFrame(window, [&pads] { pads.watch(); });
    if (!firstFrame.paintedAt()) {
        QTimer::singleShot(std::chrono::seconds(10), &firstFrameLoop, &QEventLoop::quit);
        firstFrameLoop.exec();
    }
    if (options.firstFrameOnly) {
        if (!firstFrame.paintedAt()) return 1;
        printFirstFrame("game", *firstFrame.paintedAt() - processStarted,
                        *firstFrame.paintedAt() - mainEntered);
        return 0;
    }

    if (options.pad && !plugInIdlePad(pads)) {
        std::fputs("fronton_window_bench: cannot plug in a virtual pad (is SDL2 installed?)\n", stderr);
        return 1;
    }

    Figures figures;
    figures.scale = options.scale;
    figures.pad = options.pad;
    figures.fullScreen = options.fullScreen;
    if (firstFrame.paintedAt()) {
        figures.startToFirstFrame = *firstFrame.paintedAt() - processStarted;
        figures.mainToFirstFrame = *firstFrame.paintedAt() - mainEntered;
    }

    // As a player would, a while after the game showed, once start-up has settled.
    if (options.fullScreen) {
        runEventLoopFor(settleSpan);
        figures.switchIn = secondsToFrameAfterSwitch(window, true);
    }

    // Play, as after Escape.
    log.setRecording(true);
    game.toggleTimeout();
    const auto playStart = std::chrono::steady_clock::now();
    runEventLoopFor(options.seconds);

    // A ball below the wood line ends the rally at the next tick, whichever
    // way it flies, and the announcer's wait follows.
    GameAccess::state(game).ballY = court::woodLine + 1000;
    runEventLoopFor(announcerSpan);
    figures.runningSeconds = Seconds(std::chrono::steady_clock::now() - playStart).count();
    log.setRecording(false);

    // Timeout, as after Escape again: the timer is off and nothing happens.
    game.toggleTimeout();
    figures.timeout = usageOver(timeoutSpan);
    if (options.fullScreen) figures.switchOut = secondsToFrameAfterSwitch(window, false);

    figures.tickIntervals = log.intervals();
    figures.ticking = log.ticking();
    figures.announcerWaits = log.announcerWaits();
    figures.announcerWaitCount = log.announcerWaitCount();
    figures.peakResidentMiB = peakResidentMiB();
    printTable(figures);
    return 0;
}
