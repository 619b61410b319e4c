// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/network/guest_room.h"
#include "app/network/join_page.h"
#include "net/join_address.h"

// The guest's ways into a friend's game: --join on the command line, and the
// join page F5 shows in a timeout. Each try has a guest room of its own; the
// page is built the first time it shows.
class Joining {
public:
    // `home` hears the window's events when no page or match of a friend's has them.
    Joining(GameWindow& window, Platform& platform, Game& own, WindowEvents& home);

    // Joins the host; the code is asked for on screen when it is empty.
    void join(const JoinAddress& address, const std::string& code);
    // The join page over the court, unless a join is under way.
    void showPage();

private:
    GameWindow& window_;
    Platform& platform_;
    Game& own_;
    WindowEvents& home_;
    std::optional<GuestRoom> room_;
    std::unique_ptr<JoinPage> page_;
};
