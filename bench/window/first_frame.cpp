// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "process_usage.h"

FirstFrame::FirstFrame(QWidget& window, std::function<void()> painted)
    : window_(window), painted_(std::move(painted)) {
    window_.installEventFilter(this);
}

// The flush follows the paint events of the same repaint before control goes
// back to the event loop, so a zero timer set during the first paint fires
// once the frame has gone to the display server.
bool FirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint && !paintSeen_) {
        paintSeen_ = true;
        window_.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            paintedAt_ = bootClock();
            painted_();
        });
    }
    return false;
}

void printFirstFrame(const char* name, double fromProcessStart, double fromMain) {
    std::printf("%s first frame: from process start %.1f ms, from main() %.1f ms\n", name,
                fromProcessStart * 1000, fromMain * 1000);
}
