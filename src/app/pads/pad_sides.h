// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "interface/side.h"

// Which side each pad plays. In a one-player game every pad is red's. While
// a second person plays blue, a lone pad plays blue (the keyboard stays
// red's), and of two or more the first plays red and the second blue; a pad
// keeps the side it took until it is unplugged, and pads beyond two, which
// find both sides taken, help red. The players may swap the two sides.
class PadSides final {
public:
    using PadId = int;

    // `took` hears each pad that takes a side, for the log.
    explicit PadSides(std::function<void(PadId, Side)> took = {});

    // Pads are told in the order they come, with ids that count up.
    void plugged(PadId pad);
    // Its side is free again.
    void unplugged(PadId pad);
    // The side whose keys the pad presses now; in a two-player game the pads
    // without a side take theirs at the first press.
    Side sideOf(PadId pad, bool bluePlayedByPerson);
    // Each pad's side while a person plays blue, in the order they came;
    // nothing for a pad that helps red.
    std::vector<std::pair<PadId, Side>> sidesWithAFriend() const;
    // The pads on red play blue and those on blue red, sides taken first.
    void swapSides();

private:
    using Sides = std::map<PadId, std::optional<Side>>;
    static void takeSides(Sides& sides, const std::function<void(PadId, Side)>& took);
    static bool taken(const Sides& sides, Side side);

    std::function<void(PadId, Side)> took_;
    Sides sides_;  // taken in the first two-player game a pad plays
};
