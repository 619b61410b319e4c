// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/pad_sides.h"

#include <algorithm>
#include <utility>

PadSides::PadSides(std::function<void(PadId, Side)> took) : took_(std::move(took)) {}

void PadSides::plugged(PadId pad) { sides_.try_emplace(pad); }

void PadSides::unplugged(PadId pad) { sides_.erase(pad); }

// Pads keep their sides only while a person plays blue.
Side PadSides::sideOf(PadId pad, bool bluePlayedByPerson) {
    if (!bluePlayedByPerson) return Side::red;
    const auto found = sides_.find(pad);
    if (found == sides_.end()) return Side::red;
    if (!found->second) takeSides();
    return found->second.value_or(Side::red);
}

// In the order the pads came, each without a side takes a free one: blue for
// a lone pad or beside a red one, else red.
void PadSides::takeSides() {
    for (auto& [pad, side] : sides_) {
        if (side) continue;
        if (!taken(Side::blue) && (sides_.size() == 1 || taken(Side::red)))
            side = Side::blue;
        else if (!taken(Side::red))
            side = Side::red;
        else
            continue;
        if (took_) took_(pad, *side);
    }
}

bool PadSides::taken(Side side) const {
    return std::ranges::any_of(sides_, [side](const auto& pad) { return pad.second == side; });
}
