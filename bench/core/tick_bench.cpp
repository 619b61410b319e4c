#include <benchmark/benchmark.h>

#include "game_rig.h"

namespace {

// Running, talking off, autoplay off: only what each benchmark sets moves.
void startRally(GameRig& rig) {
    rig.loadQuietAndResume();
    rig.m.turn = 0;
    rig.m.manx = 5000, rig.m.many = 9000;
    rig.m.yspeed = 5;
}

bool pointScored(const GameRig& rig) { return rig.m.pts1 + rig.m.pts2 != 0; }

// Mid-court, player 1 far behind the ball, the computer chasing it but not on
// turn: the ball flies one step and both players move, nothing else.
void BM_FlightTick(benchmark::State& state) {
    GameRig rig;
    startRally(rig);
    MatchState& m = rig.m;
    for (auto _ : state) {
        // The tick moves the ball and the computer; put them back so that
        // every tick is the same mid-court flight.
        m.ballx = 9000, m.bally = 9000, m.xdir = 1, m.ydir = 1;
        m.compx = 11000, m.compy = 8000;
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
    const int posesBefore = rig.window.at(Control::man3).moves;
    for (auto _ : state) {
        m.ballx = m.manx + 100 + m.ballspeed, m.bally = m.many, m.xdir = -1, m.ydir = 1;
        m.yspeed = 5;
        m.compx = 11000, m.compy = 8000;
        rig.game.timerExpired();
        benchmark::DoNotOptimize(m);
    }
    const auto iterations = static_cast<long>(state.iterations());
    if (pointScored(rig) || rig.platform.pumps != iterations ||
        rig.window.at(Control::man3).moves - posesBefore != iterations)
        state.SkipWithError("not exactly one catch per tick");
}
BENCHMARK(BM_CatchTick);

}  // namespace
