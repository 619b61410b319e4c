// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/snapshot.h"

#include <cstddef>

namespace {
Control control(std::size_t i) { return static_cast<Control>(i); }
}  // namespace

packet::Snapshot snapshotOf(const MatchState& state, const Window& window) {
    packet::Snapshot snapshot{.match = state, .controls = {}, .timer = window.timerEnabled()};
    for (std::size_t i = 0; i < snapshot.controls.size(); ++i)
        snapshot.controls[i] = {window.text(control(i)), window.isVisible(control(i))};
    return snapshot;
}

void showSnapshot(const packet::Snapshot& snapshot, Window& window) {
    for (std::size_t i = 0; i < snapshot.controls.size(); ++i) {
        window.setText(control(i), snapshot.controls[i].text);
        window.setVisible(control(i), snapshot.controls[i].visible);
    }
    window.setTimerEnabled(snapshot.timer);
}
