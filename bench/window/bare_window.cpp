// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt alone takes to show a window of the game's size: a bare widget,
// 1001 x 668, started the game's way (frames sent with their requests) and its
// first frame timed as the window bench times the game's. Prints that line
// and ends. Run it under Xvfb, beside fronton_window_bench --first-frame.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "app/window/x11_frames.h"
#include "constants/layout.h"
#include "first_frame.h"
#include "process_usage.h"

int main(int argc, char** argv) {
    const double mainEntered = bootClock();
    const double processStarted = processStartOnBootClock();
    sendFramesWithRequests();
    QApplication app(argc, argv);
    unsetFramesVariable();

    QWidget window;
    window.setFixedSize(layout::clientWidth, layout::clientHeight);
    QEventLoop firstFrameLoop;
    const FirstFrame firstFrame(window, [&] { firstFrameLoop.quit(); });
    window.show();
    QTimer::singleShot(std::chrono::seconds(10), &firstFrameLoop, &QEventLoop::quit);
    firstFrameLoop.exec();
    if (!firstFrame.paintedAt()) {
        std::fputs("fronton_bare_window: no frame within 10 s\n", stderr);
        return 1;
    }
    printFirstFrame("bare window", *firstFrame.paintedAt() - processStarted,
                    *firstFrame.paintedAt() - mainEntered);
    return 0;
}
