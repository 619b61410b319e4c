// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/snapshot.h"

#include <array>
#include <cstddef>

namespace {
// The texts the game and its player change. The others are the window's own,
// in each machine's language, and the guest's game draws the score labels
// and the timeout caption itself.
constexpr std::array changingTexts{
    Control::announcerBox,     Control::autoplayBox,      Control::talkingBox,
    Control::playerSpeedBox,   Control::computerSpeedBox, Control::ballSpeedBox,
    Control::computerScoreBox, Control::playerScoreBox,   Control::recordsPicture};

std::size_t at(Control c) { return static_cast<std::size_t>(c); }
}  // namespace

packet::Snapshot snapshotOf(const MatchState& state, const Window& window) {
    packet::Snapshot snapshot{.match = state, .controls = {}, .timer = window.timerEnabled()};
    for (std::size_t i = 0; i < snapshot.controls.size(); ++i)
        snapshot.controls[i].visible = window.isVisible(static_cast<Control>(i));
    for (const Control c : changingTexts) snapshot.controls[at(c)].text = window.text(c);
    return snapshot;
}

void showSnapshot(const packet::Snapshot& snapshot, Window& window) {
    for (std::size_t i = 0; i < snapshot.controls.size(); ++i)
        window.setVisible(static_cast<Control>(i), snapshot.controls[i].visible);
    for (const Control c : changingTexts) window.setText(c, snapshot.controls[at(c)].text);
    window.setTimerEnabled(snapshot.timer);
}
