// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QTimer;
class TickLog;

// Notes the start of every tick: each expiry of the game's tick timer as the
// application delivers it. Expiries that fall inside a running tick are never
// delivered, so each one noted starts a tick. Other timers of the same
// interval (a pad's reads) are not the game's ticks: the timer is told by
// identity.
class TickTimerWatch final : public QObject {
public:
    TickTimerWatch(const QTimer& tickTimer, TickLog& log);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QTimer& tickTimer_;
    TickLog& log_;
};
