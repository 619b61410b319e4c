// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class TickLog;

// Notes the start of every tick: each expiry of the game's 10 ms timer as the
// application delivers it. Expiries that fall inside a running tick are never
// delivered, so each one noted starts a tick.
class TickTimerWatch final : public QObject {
public:
    explicit TickTimerWatch(TickLog& log);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TickLog& log_;
};
