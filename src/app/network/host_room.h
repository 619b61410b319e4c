// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/network/enet_link.h"
#include "app/network/lan_beacon.h"
#include "app/network/notice.h"
#include "game/game.h"
#include "interface/platform.h"
#include "interface/window.h"
#include "interface/window_events.h"
#include "net/key_sequence.h"
#include "net/recorder.h"

// The host's side of a match with a friend on another computer. It stands
// between the window and the recording game. F2 in a timeout, once blue is a
// person's at this keyboard, or --host, opens the port; while it waits for the
// friend the game stays in timeout and F2 or Escape stops waiting, blue back
// to the computer. The friend let in, the match goes on where it stands: the
// friend's replica starts from a snapshot of it, the friend's keys come in as
// blue's and the game's recorded entries go out. The port is open only while
// it waits or plays.
class HostRoom final : public WindowEvents {
public:
    // `screen` is the window itself, where the room says what happens.
    HostRoom(Recorder& recorder, const Game& game, Window& screen, Platform& platform);
    // Opens the port, the same one again at F2's next turn, and says where
    // to join, on the screen and on standard output; false, said on standard
    // error and on the screen, when the port cannot be opened.
    bool open(std::uint16_t port);

    void keyDown(Key key) override;
    void timerExpired() override { recorder_.timerExpired(); }
    void toggleTimeout() override;
    void donateClicked() override { recorder_.donateClicked(); }
    void instructionsClicked() override { recorder_.instructionsClicked(); }
    void windowClosed() override { recorder_.windowClosed(); }
    void focusLost() override { recorder_.focusLost(); }
    bool bluePlayedByPerson() const override { return recorder_.bluePlayedByPerson(); }

private:
    // Let in: the friend's hello was right, and the snapshot waits until no call of the game runs.
    enum class Stage { closed, waiting, lettingIn, playing };
    void connected(ENetPeer* peer);
    void received(ENetPeer* peer, const std::string& bytes);
    void disconnected(ENetPeer* peer);
    void welcome(ENetPeer* peer, const packet::Hello& hello);
    // The snapshot sent and the recording begun: the friend plays blue from here on.
    void letIn();
    void refuse(ENetPeer* peer, packet::Refusal::Reason reason);
    void friendsKeys(const packet::Input& input);
    // The recorder's entries, sent within a few milliseconds in one packet.
    void sendEntries();
    void sendHeld();
    // F2 or Escape while waiting: the port closed, blue the computer's again.
    void stopWaiting();
    // The friend is gone: blue back to the computer in a timeout, the port closed, the reason shown.
    void friendGone(const std::string& why);
    // Stops waiting or playing; the port closes once the event loop is back.
    void close();

    Recorder& recorder_;
    const Game& game_;
    Window& screen_;
    Platform& platform_;
    std::unique_ptr<EnetLink> link_;
    std::optional<LanBeacon> beacon_;  // while waiting for the friend
    std::uint16_t port_ = packet::defaultPort;
    Stage stage_ = Stage::closed;
    std::string code_;
    std::string nonce_;
    ENetPeer* guest_ = nullptr;  // the peer that was challenged, then the friend
    std::string held_;           // entries waiting for the next send
    QTimer sendTimer_;
    KeysReceived keys_;
    Notice notice_;
    int dropped_ = 0;  // packets that were not right
};
