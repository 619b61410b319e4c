// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

#include "constants/tick_period.h"
#include "fake_platform.h"
#include "fake_window.h"
#include "files/settings_fields.h"
#include "game/game.h"
#include "game_access.h"

// The real game on the fake window and platform, driven tick by tick on the
// virtual clock as the tick timer would drive it.
struct GameRig {
    static constexpr double tickSeconds = std::chrono::duration<double>(tickPeriod).count();

    FakeWindow window;
    FakePlatform platform;
    Game game{window, platform};
    MatchState& m = GameAccess::state(game);

    // Starts the game with this settings file (none when nullopt).
    void load(const std::optional<std::string>& settings = settingsLine(defaultSettings));
    // Starts with talking off and the default speeds, then resumes play.
    void loadQuietAndResume();
    // Steps of a tick period: due events, then a tick when the timer is on.
    void runTicks(int count);
    // Runs ticks until `done` holds; false when `limit` ticks pass first.
    bool runUntil(const std::function<bool()>& done, int limit = 1'000'000);
    // The ball in the wood on its way to the front wall, without speed: the
    // next tick awards "Hit Wood" against the side on turn.
    void putBallInTheWood();
    void press(Key key) { game.keyDown(key); }
    int tickDepth() const { return GameAccess::tickDepth(game); }
    std::string settingsFile() { return platform.files[settingsFileName]; }
};
