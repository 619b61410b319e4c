// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "game/match_state.h"
#include "net/bytes.h"

// The match state as bytes, every field in its order.
void writeMatchState(ByteWriter& out, const MatchState& state);
// The state `in` holds next; nothing when a field is out of its range: an
// enum past its last value, a flag neither 0 nor 1, a number that is none,
// a direction other than -1, 0 or 1, points past the match's end.
std::optional<MatchState> readMatchState(ByteReader& in);
