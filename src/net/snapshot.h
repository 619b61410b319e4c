// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/match_state.h"
#include "interface/window.h"
#include "net/packets.h"

// The host's match, `state`, as its window shows it: taken while no call of
// the game runs, so that nothing of the game's own calls is half done.
packet::Snapshot snapshotOf(const MatchState& state, const Window& window);
// What the host's window showed, on the guest's window; the guest's game,
// started from the snapshot's state, then draws its own texts over it.
void showSnapshot(const packet::Snapshot& snapshot, Window& window);
