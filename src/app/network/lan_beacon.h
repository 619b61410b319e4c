// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <cstdint>
#include <string>

#include "app/network/udp_socket.h"

// A host waiting for a friend says so on the local network a few times a
// second (net/beacon.h), on the beacon's own UDP port: to the IPv4 broadcast
// address of every network it is on, the loopback's among them, and to every
// IPv6 node on each link (ff02::1). Its sockets exist only while it does.
class LanBeacon {
public:
    explicit LanBeacon(std::uint16_t gamePort);

private:
    void announce();

    std::string datagram_;
    UdpSocket ipv4_{AF_INET}, ipv6_{AF_INET6};
    QTimer timer_;
};
