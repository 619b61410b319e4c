// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tick_timer_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "tick_log.h"

// Watches every object's events application-wide, so the timer's events are seen as they are
// delivered.
TickTimerWatch::TickTimerWatch(const QTimer& tickTimer, TickLog& log) : tickTimer_(tickTimer), log_(log) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TickTimerWatch::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the timer event through, so the tick still runs.
    if (watched == &tickTimer_ && event->type() == QEvent::Timer) log_.tickStarted();
    return false;
}
