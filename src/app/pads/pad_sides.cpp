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
    if (!found->second) takeSides(sides_, took_);
    return found->second.value_or(Side::red);
}

// Told before the sides are taken, as they would be: taking them now would
// leave a second pad plugged in later no say.
std::vector<std::pair<PadSides::PadId, Side>> PadSides::sidesWithAFriend() const {
    Sides sides = sides_;
    takeSides(sides, {});
    std::vector<std::pair<PadId, Side>> playing;
    for (const auto& [pad, side] : sides)
        if (side) playing.emplace_back(pad, *side);
    return playing;
}

void PadSides::swapSides() {
    takeSides(sides_, took_);
    for (auto& [pad, side] : sides_) {
        if (!side) continue;
        side = *side == Side::red ? Side::blue : Side::red;
        if (took_) took_(pad, *side);
    }
}

// In the order the pads came, each without a side takes a free one: blue for
// a lone pad or beside a red one, else red.
void PadSides::takeSides(Sides& sides, const std::function<void(PadId, Side)>& took) {
    for (auto& [pad, side] : sides) {
        if (side) continue;
        if (!taken(sides, Side::blue) && (sides.size() == 1 || taken(sides, Side::red)))
            side = Side::blue;
        else if (!taken(sides, Side::red))
            side = Side::red;
        else
            continue;
        if (took) took(pad, *side);
    }
}

bool PadSides::taken(const Sides& sides, Side side) {
    return std::ranges::any_of(sides, [side](const auto& pad) { return pad.second == side; });
}
