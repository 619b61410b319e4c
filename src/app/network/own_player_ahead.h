// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "game/player_step.h"
#include "interface/window_events.h"
#include "interface/window_forward.h"

// The guest's own player answers its keys at once. The replica draws blue's
// sprite where the host's game has it, a link behind the guest's keys; this
// stands between the replica and its screen and shows the sprite where it
// will be once the host has taken the moves sent since: the replica's last
// place plus their steps. A move drops out only once the replica has been
// handed it and has drawn blue after it, so the sprite never steps back when
// the host's answer comes. In a timeout the sprite stays, as the host's does.
class OwnPlayerAhead final : public WindowForward, public WindowEvents {
public:
    // `screen` is where the replica draws; `speed` how far a move steps now.
    OwnPlayerAhead(Window& screen, std::function<double()> speed);

    // The replica's game: its events pass through here on their way to it.
    void attach(WindowEvents& game) { game_ = &game; }
    // One of blue's keys sent to the host.
    void sent(Key key);

    // Window: everything to the screen, blue's sprite ahead of the replica.
    void move(Control c, double left, double top) override;

    // WindowEvents: everything to the replica's game, blue's keys noted as handed over.
    void keyDown(Key key) override;
    void timerExpired() override { game_->timerExpired(); }
    void toggleTimeout() override { game_->toggleTimeout(); }
    void donateClicked() override { game_->donateClicked(); }
    void instructionsClicked() override { game_->instructionsClicked(); }
    void windowClosed() override { game_->windowClosed(); }
    void focusLost() override { game_->focusLost(); }
    bool bluePlayedByPerson() const override { return game_->bluePlayedByPerson(); }

private:
    struct Move {
        Key key;
        bool handedOver = false;  // to the replica's game, not yet drawn
    };
    // Blue's sprite where the replica drew it, moved by every move still in the list.
    void showAhead();

    std::function<double()> speed_;
    WindowEvents* game_ = nullptr;
    std::optional<CourtPlace> drawn_;  // where the replica last drew blue's sprite
    std::deque<Move> moves_;           // sent and not yet drawn by the replica, oldest first
};
