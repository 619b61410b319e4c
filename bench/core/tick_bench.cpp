// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "game_rig.h"

namespace {

// Running, talking off, autoplay off: only what each benchmark sets moves.
void startRally(GameRig& rig) {
    rig.loadQuietAndResume();
    rig.m.turn = Side::red;
    rig.m.side(Side::red).x = 5000, rig.m.side(Side::red).y = 9000;
    rig.m.ySpeed = 5;
}

bool pointScored(const GameRig& rig) {
    return rig.m.side(Side::red).points + rig.m.side(Side::blue).points != 0;
}

// Mid-court, player 1 far behind the ball, the computer chasing it but not on
// turn: the ball flies one step and both players move, nothing else.
void BM_FlightTick(benchmark::State& state) {
    GameRig rig;
    startRally(rig);
    MatchState& m = rig.m;
    for (auto _ : state) {
        // The tick moves the ball and the computer; put them back so that
        // every tick is the same mid-court flight.
        m.ballX = 9000, m.ballY = 9000, m.xDirection = 1, m.yDirection = 1;
        m.side(Side::blue).x = 11000, m.side(Side::blue).y = 8000;
        rig.game.timerExpired();
        benchmark::DoNotOptimize(m);
    }
    if (pointScored(rig) || rig.platform.pumps != 0 || rig.platform.beeps != 0)
        state.SkipWithError("the tick left mid-court flight");
}
BENCHMARK(BM_FlightTick);

// The ball comes back 100 units from player 1, who catches it; the 0.2 s
// pause runs on the virtual clock, one pump that jumps to its end, and the
// throw takes the ball out of the catch window.
void BM_CatchTick(benchmark::State& state) {
    GameRig rig;
    startRally(rig);
    MatchState& m = rig.m;
    const int posesBefore = rig.window.at(Control::playerCatchPose).moves;
    for (auto _ : state) {
        m.ballX = m.side(Side::red).x + 100 + m.ballSpeed, m.ballY = m.side(Side::red).y, m.xDirection = -1,
        m.yDirection = 1;
        m.ySpeed = 5;
        m.side(Side::blue).x = 11000, m.side(Side::blue).y = 8000;
        rig.game.timerExpired();
        benchmark::DoNotOptimize(m);
    }
    const auto iterations = static_cast<long>(state.iterations());
    if (pointScored(rig) || rig.platform.pumps != iterations ||
        rig.window.at(Control::playerCatchPose).moves - posesBefore != iterations)
        state.SkipWithError("not exactly one catch per tick");
}
BENCHMARK(BM_CatchTick);

}  // namespace
