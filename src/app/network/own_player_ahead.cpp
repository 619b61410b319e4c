// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/own_player_ahead.h"

#include <algorithm>
#include <utility>

#include "game/side_controls.h"
#include "interface/side_keys.h"

namespace {
constexpr Control blueSprite = controlsOf(Side::blue).sprite;
}

OwnPlayerAhead::OwnPlayerAhead(Window& screen, std::function<double()> speed)
    : WindowForward(screen), speed_(std::move(speed)) {}

void OwnPlayerAhead::sent(Key key) {
    moves_.push_back({key});
    if (target_.timerEnabled()) showAhead();
}

// The host takes the guest's keys in the order sent, so the replica is
// handed them in that order too.
void OwnPlayerAhead::keyDown(Key key) {
    const auto next = std::ranges::find(moves_, false, &Move::handedOver);
    if (blueKeys.owns(key) && next != moves_.end() && next->key == key) next->handedOver = true;
    game_->keyDown(key);
}

void OwnPlayerAhead::move(Control c, double left, double top) {
    if (c != blueSprite) return target_.move(c, left, top);
    drawn_ = CourtPlace{left, top};
    std::erase_if(moves_, [](const Move& m) { return m.handedOver; });
    showAhead();
}

void OwnPlayerAhead::showAhead() {
    if (!drawn_) return;
    CourtPlace place = *drawn_;
    for (const Move& m : moves_) place = stepped(place, blueKeys, m.key, speed_());
    target_.move(blueSprite, place.x, place.y);
}
