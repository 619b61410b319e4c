// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>

#include "app/network/enet_link.h"
#include "app/network/notice.h"
#include "app/network/own_player_ahead.h"
#include "app/network/replica_screen.h"
#include "app/window/game_window.h"
#include "game/game.h"
#include "net/key_sequence.h"
#include "net/replica.h"

// The guest's side of a match with a friend on another computer. Joined, it
// holds the window: the host's match plays on it through a replica of the
// host's game, and the guest's keys go to the host as blue's. When the match
// ends, the link goes or the guest leaves, the guest's own game, which waited
// in its timeout, shows itself again.
class GuestRoom final : public NoWindowEvents {
public:
    // `home` is where the window's events go back to, in front of the guest's own game.
    GuestRoom(GameWindow& window, Platform& platform, Game& own, WindowEvents& home);
    // Joins the host; the code is asked for on screen when it is empty.
    void join(const std::string& host, std::uint16_t port, const std::string& code);

    // A join under way or a match playing: the room is not to be replaced.
    bool inUse() const { return link_ != nullptr; }

    void keyDown(Key key) override;
    void windowClosed() override;
    bool bluePlayedByPerson() const override { return true; }

private:
    enum class Stage { joining, playing, over };
    void received(const std::string& bytes);
    void challenged(const packet::Challenge& challenge);
    // Let in: the replica starts from the host's match as it stands.
    void welcomed(const packet::Snapshot& snapshot);
    void entries(const std::string& bytes);
    // Runs the replica on what has come; ends the match when it is over or cannot go on.
    void playOn();
    void sendKeys();
    void askToLeave();
    // The match is over here: said on screen, and on standard error when it failed.
    void finish(const std::string& why, bool failed);
    // The guest's own game back on the window, once the replica has returned, and why.
    void backToOwnGame();

    GameWindow& window_;
    Platform& platform_;
    Game& own_;
    WindowEvents& home_;
    Notice notice_;
    ReplicaScreen screen_;
    OwnPlayerAhead ahead_;
    Replica replica_;
    std::unique_ptr<Game> copy_;
    std::unique_ptr<EnetLink> link_;
    ENetPeer* host_ = nullptr;
    std::string code_;
    std::string farewell_;
    Stage stage_ = Stage::joining;
    int arrivals_ = 0;  // entries packets received
    KeysToSend keys_;
    QTimer resend_;
    int dropped_ = 0;  // packets that were not right
};
