// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tick_timer_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "tick_log.h"

namespace {
// The game's timer is the one repeating 10 ms timer; the waits use single shots.
constexpr int tickMilliseconds = 10;
}  // namespace

TickTimerWatch::TickTimerWatch(TickLog& log) : log_(log) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TickTimerWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Timer) {
        const auto* timer = qobject_cast<const QTimer*>(watched);
        if (timer && !timer->isSingleShot() && timer->interval() == tickMilliseconds) log_.tickStarted();
    }
    return false;
}
