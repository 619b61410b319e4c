// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/network/enet_link.h"
#include "app/network/lan_beacon.h"
#include "app/network/notice.h"
#include "interface/platform.h"
#include "interface/window.h"
#include "interface/window_events.h"
#include "net/key_sequence.h"
#include "net/recorder.h"

// The host's side of a match with a friend on another computer. It stands
// between the window and the recording game: while it waits for the friend
// the game stays in timeout and F2 or Escape stops waiting; once the friend
// is in, the friend's keys come in as blue's and the game's recorded entries
// go out to the friend's replica. The port is open only while it waits or
// plays.
class HostRoom final : public WindowEvents {
public:
    // `screen` is the window itself, where the room says what happens.
    HostRoom(Recorder& recorder, Window& screen, Platform& platform);
    // Opens the port and says where to join, on the screen and on standard
    // output; false, said on standard error, when the port cannot be opened.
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
    enum class Stage { closed, waiting, playing };
    void connected(ENetPeer* peer);
    void received(ENetPeer* peer, EnetLink::Channel channel, const std::string& bytes);
    void disconnected(ENetPeer* peer);
    void welcome(ENetPeer* peer, const packet::Hello& hello);
    void refuse(ENetPeer* peer, packet::Refusal::Reason reason);
    void friendsKeys(const packet::Input& input);
    // The recorder's entries, sent within a few milliseconds in one packet.
    void sendEntries();
    void sendHeld();
    // The friend is gone: blue back to the computer in a timeout, the port closed, the reason shown.
    void friendGone(const std::string& why);
    // Stops waiting or playing; the port closes once the event loop is back.
    void close();

    Recorder& recorder_;
    Window& screen_;
    Platform& platform_;
    std::unique_ptr<EnetLink> link_;
    std::optional<LanBeacon> beacon_;  // while waiting for the friend
    Stage stage_ = Stage::closed;
    std::string code_;
    std::string nonce_;
    ENetPeer* guest_ = nullptr;         // the peer that was challenged, then the friend
    std::vector<std::string> backlog_;  // the entries recorded before the friend came
    std::string held_;                  // entries waiting for the next send
    QTimer sendTimer_;
    KeysReceived keys_;
    Notice notice_;
    int dropped_ = 0;  // packets that were not right
};
