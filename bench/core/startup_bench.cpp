// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "files/settings_fields.h"
#include "game_rig.h"

namespace {

// A point's set-up: speeds from their boxes, a drawn serve, both players placed.
void BM_StartPoint(benchmark::State& state) {
    GameRig rig;
    rig.loadQuietAndResume();
    for (auto _ : state) {
        rig.game.startPoint();
        benchmark::DoNotOptimize(rig.m);
    }
}
BENCHMARK(BM_StartPoint);

// Start-up reading the default settings file into the boxes, up to the first
// timeout toggle.
void BM_StartupWithSettingsFile(benchmark::State& state) {
    GameRig rig;
    rig.platform.files[settingsFileName] = settingsLine(defaultSettings);
    for (auto _ : state) {
        // Start-up toggles the timeout; from play every time it always
        // takes the same way, into timeout.
        rig.m.inTimeout = false;
        rig.game.startUp();
        benchmark::DoNotOptimize(rig.m);
    }
    if (rig.window.text(Control::timeoutLabel) != "(ESC) Resume" || rig.platform.pumps != 0)
        state.SkipWithError("start-up did not end in timeout at once");
}
BENCHMARK(BM_StartupWithSettingsFile);

}  // namespace
