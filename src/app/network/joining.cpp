// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/joining.h"

Joining::Joining(GameWindow& window, Platform& platform, Game& own, WindowEvents& home)
    : window_(window), platform_(platform), own_(own), home_(home) {}

// A room whose try is over has handed the window back to the game, and
// nothing of it runs any more: the next try replaces it.
void Joining::join(const JoinAddress& address, const std::string& code) {
    if (room_ && room_->inUse()) return;
    room_.emplace(window_, platform_, own_, home_);
    room_->join(address.host, address.port, code);
}

void Joining::showPage() {
    if (room_ && room_->inUse()) return;
    if (!page_)
        page_ = std::make_unique<JoinPage>(
            window_, home_,
            [this](const JoinAddress& address, const std::string& code) { join(address, code); });
    page_->open();
}
