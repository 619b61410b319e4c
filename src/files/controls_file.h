// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "interface/key_places.h"

// The controls file: each side's keys, a line for each move, as
// "blue left 38 65": the side, the move, the key's place (its code, 0 for
// none) and its symbol. A line the reader does not know is left unheard, and
// the moves it names keep their defaults; keys that would leave a move
// without a key of its own give way to the defaults, all of them.
KeyPlaces readControls(std::string_view file);
inline constexpr const char* controlsFileName = "controls";

// Every move's line, in the order the reader's defaults name them.
std::string controlsText(const KeyPlaces& places);
