// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <limits>

#include "files/settings_fields.h"
#include "game_rig.h"
#include "net/recorder.h"

namespace {

// A whole match with autoplay on and talking off, from start-up to the end of
// the program. The fake's generator has a fixed seed, so every iteration plays
// the same match.
void BM_AutoplayMatch(benchmark::State& state) {
    int ticks = 0;
    double matchSeconds = 0;
    double draws = 0;
    for (auto _ : state) {
        GameRig rig;
        rig.load("N,150,10,100,Y\r\n");
        rig.press(Key::timeout);
        try {
            rig.runTicks(std::numeric_limits<int>::max());
        } catch (const ProgramEnded&) {
        }
        ticks = rig.window.at(Control::ball).moves;
        matchSeconds = rig.platform.elapsed();
        draws = static_cast<double>(rig.platform.draws);
    }
    state.counters["ball_draws"] = ticks;
    state.counters["match_s"] = matchSeconds;  // on the virtual clock
    state.counters["random_draws"] = draws;    // the same match draws the same numbers
}
BENCHMARK(BM_AutoplayMatch)->Unit(benchmark::kMillisecond);

// The same match with the recorder before the game, as main() puts it, and
// nobody hosting: what a friend who may join costs the one-player game.
void BM_AutoplayMatchBehindTheIdleRecorder(benchmark::State& state) {
    int ticks = 0;
    for (auto _ : state) {
        FakeWindow window;
        FakePlatform platform;
        platform.files[settingsFileName] = "N,150,10,100,Y\r\n";
        Recorder recorder(window, platform);
        Game game(recorder, recorder);
        recorder.attach(game);
        game.startUp();
        recorder.keyDown(Key::timeout);
        try {
            for (;;) {
                platform.now += GameRig::tickSeconds;
                platform.deliverDueEvents();
                if (window.timerEnabled()) recorder.timerExpired();
            }
        } catch (const ProgramEnded&) {
        }
        ticks = window.at(Control::ball).moves;
    }
    state.counters["ball_draws"] = ticks;  // the same match as above
}
BENCHMARK(BM_AutoplayMatchBehindTheIdleRecorder)->Unit(benchmark::kMillisecond);

}  // namespace
