// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTimer>

#include "started_window.h"

namespace {

using TickTimer = StartedWindow;

// Every speed setting counts in ticks of 10 ms; a coarse timer may stretch
// each by a twentieth.
TEST_F(TickTimer, IsAPrecise10MillisecondTimerThatRunsWhileTheGameDoes) {
    const QList<QTimer*> timers = window.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    const QTimer& tick = *timers.front();
    EXPECT_EQ(tick.interval(), 10);
    EXPECT_EQ(tick.timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(tick.isSingleShot());
    EXPECT_FALSE(tick.isActive());  // in timeout after start-up
    game.toggleTimeout();
    EXPECT_TRUE(tick.isActive());
    game.toggleTimeout();
    EXPECT_FALSE(tick.isActive());
}

}  // namespace
