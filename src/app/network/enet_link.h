// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <enet/enet.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

// An ENet host, the one socket of a network game: it exists only while the
// host waits or plays, or the guest joins or plays. Its socket wakes it, and
// a timer while it exists resends what was lost and notices a link gone
// quiet. Its events come out after it has read them all, so that a handler
// that waits (the game's waits pump events) never runs inside ENet. A handler
// never destroys the link itself: it retires it.
class EnetLink {
public:
    enum Channel : std::uint8_t { reliable, unsequenced, channels };
    struct Handlers {
        std::function<void(ENetPeer*)> connected;
        std::function<void(ENetPeer*, Channel, std::string)> received;
        std::function<void(ENetPeer*)> disconnected;
    };

    // Waits for guests on the port (0: any free one); null when it cannot be opened.
    static std::unique_ptr<EnetLink> listen(std::uint16_t port, Handlers handlers);
    // Joins a host; null when the address does not resolve.
    static std::unique_ptr<EnetLink> join(const std::string& host, std::uint16_t port, Handlers handlers);
    ~EnetLink();
    // Ends the link once none of its handlers runs: handlers wait, and a
    // link ended inside one must outlive it. It hands out nothing more.
    static void retire(std::unique_ptr<EnetLink> link);

    void send(ENetPeer* peer, Channel channel, const std::string& bytes);
    // Sends what is queued now, not at the next wake.
    void flush() { enet_host_flush(host_); }
    // Waits, up to `milliseconds`, until the peer has everything sent to it reliably.
    void drain(ENetPeer* peer, int milliseconds);
    // Says goodbye once what is queued has gone.
    void letGo(ENetPeer* peer) { enet_peer_disconnect_later(peer, 0); }
    std::uint16_t port() const { return host_->address.port; }

    EnetLink(ENetHost* host, Handlers handlers);

private:
    struct Happening {
        ENetEventType type;
        ENetPeer* peer;
        Channel channel;
        std::string bytes;
    };
    void service();

    ENetHost* host_;
    Handlers handlers_;
    QSocketNotifier notifier_;
    QTimer wake_;
    std::deque<Happening> pending_;
    int serving_ = 0;  // handlers running
    bool retired_ = false;
};
