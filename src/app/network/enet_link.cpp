// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/enet_link.h"

#include <chrono>

#include "net/packets.h"

namespace {
// A link with no packet for this long is gone.
constexpr enet_uint32 quietMilliseconds = 4000;
// The timer services the host this often even while the socket is silent, so that ENet keeps
// resending and keeps noticing a peer gone quiet.
constexpr int wakeMilliseconds = 20;

bool enetReady() {
    // The static runs enet_initialize once, on the first listen or join; a failure is kept, and
    // every later attempt gets null without trying again.
    static const bool ready = enet_initialize() == 0;
    return ready;
}

}  // namespace

EnetLink::EnetLink(ENetHost* host, Handlers handlers)
    : host_(host), handlers_(std::move(handlers)), notifier_(host->socket, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { service(); });
    QObject::connect(&wake_, &QTimer::timeout, [this] { service(); });
    wake_.start(wakeMilliseconds);
}

EnetLink::~EnetLink() {
    // Connected peers are dropped at once, without waiting for acknowledgement, before the host is
    // destroyed; peers in any other state go with the host.
    for (std::size_t i = 0; i < host_->peerCount; ++i)
        if (host_->peers[i].state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(&host_->peers[i], 0);
    enet_host_destroy(host_);
}

std::unique_ptr<EnetLink> EnetLink::listen(std::uint16_t port, Handlers handlers) {
    if (!enetReady()) return nullptr;
    const ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    // One guest and one more, so that a second one is told it cannot come in.
    ENetHost* host = enet_host_create(&address, 2, channels, 0, 0);
    if (!host) return nullptr;
    return std::make_unique<EnetLink>(host, std::move(handlers));
}

std::unique_ptr<EnetLink> EnetLink::join(const std::string& hostName, std::uint16_t port, Handlers handlers) {
    if (!enetReady()) return nullptr;
    ENetAddress address{.host = 0, .port = port};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) return nullptr;
    // A joining host has room for one peer, the host it connects to; the two zeros leave incoming
    // and outgoing bandwidth unlimited.
    ENetHost* host = enet_host_create(nullptr, 1, channels, 0, 0);
    if (!host) return nullptr;
    ENetPeer* peer = enet_host_connect(host, &address, channels, 0);
    // The host has no link to own it yet, so it is destroyed here when the connection cannot be
    // started.
    if (!peer) {
        enet_host_destroy(host);
        return nullptr;
    }
    // A limit of 0 keeps ENet's own, and a minimum and maximum of 4000 mean the peer counts as
    // gone after four silent seconds, whatever the round trip.
    enet_peer_timeout(peer, 0, quietMilliseconds, quietMilliseconds);
    return std::make_unique<EnetLink>(host, std::move(handlers));
}

// Only the link's own socket is read meanwhile: the program is about to end.
void EnetLink::drain(ENetPeer* peer, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    ENetEvent event;
    // The loop ends once nothing waits to be sent or acknowledged reliably, or at the deadline.
    // Each pass blocks up to 10 ms; received packets are freed unread, and connects and
    // disconnects are dropped.
    while (!(enet_list_empty(&peer->sentReliableCommands) && enet_list_empty(&peer->outgoingCommands)) &&
           std::chrono::steady_clock::now() < deadline)
        if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
}

void EnetLink::send(ENetPeer* peer, Channel channel, const std::string& bytes) {
    // Unsequenced packets may be lost or come out of order. Whatever goes on that channel must
    // therefore be sent again until it is acknowledged, as the guest's keys are.
    const enet_uint32 flags = channel == reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    enet_peer_send(peer, channel, enet_packet_create(bytes.data(), bytes.size(), flags));
}

// A handler may wait, and the waits pump events: a service inside it reads
// on and hands out the next happenings, so every one goes out once, in order.
void EnetLink::service() {
    ENetEvent event;
    // With a timeout of 0 this never blocks. Every event waiting is queued before any handler
    // runs.
    while (enet_host_service(host_, &event, 0) > 0) {
        Happening h{event.type, event.peer, Channel(event.channelID), {}};
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // A packet over the bound is still handed out, but with empty bytes.
            if (event.packet->dataLength <= packet::mostBytes)
                h.bytes.assign(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
            enet_packet_destroy(event.packet);
        }
        // Each guest that connects gets the same four-second quiet limit that join sets on the
        // host it joins.
        if (event.type == ENET_EVENT_TYPE_CONNECT)
            enet_peer_timeout(event.peer, 0, quietMilliseconds, quietMilliseconds);
        pending_.push_back(std::move(h));
    }
    ++serving_;
    // A handler's wait may run a nested service, which takes the next queued happenings; the outer
    // loop goes on after them. Once the link is retired, whatever is left is dropped with the
    // link.
    while (!pending_.empty() && !retired_) {
        Happening h = std::move(pending_.front());
        pending_.pop_front();
        if (h.type == ENET_EVENT_TYPE_CONNECT && handlers_.connected) handlers_.connected(h.peer);
        if (h.type == ENET_EVENT_TYPE_RECEIVE && handlers_.received)
            handlers_.received(h.peer, h.channel, std::move(h.bytes));
        if (h.type == ENET_EVENT_TYPE_DISCONNECT && handlers_.disconnected) handlers_.disconnected(h.peer);
    }
    --serving_;
}

void EnetLink::retire(std::unique_ptr<EnetLink> link) {
    if (!link) return;
    // The flag is set before anything else, so no handler gets another happening. The link is then
    // released so that it is not destroyed while a handler up the stack may still be using it.
    link->retired_ = true;
    EnetLink* ending = link.release();
    QTimer::singleShot(0, [ending] {
        // The deletion is checked again on each turn of the event loop until no service is
        // running.
        if (ending->serving_ > 0)
            retire(std::unique_ptr<EnetLink>(ending));
        else
            delete ending;
    });
}
