// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/lan_beacon.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <QSysInfo>
#include <algorithm>
#include <vector>

#include "net/beacon.h"

namespace {
constexpr int everyMilliseconds = 250;

// An IPv4 network's broadcast address, from its netmask: the loopback, which
// the system gives none, gets 127.255.255.255, which reaches every game on
// this computer.
sockaddr_in broadcastOf(const ifaddrs& network) {
    const auto address = reinterpret_cast<const sockaddr_in*>(network.ifa_addr)->sin_addr.s_addr;
    const auto mask = reinterpret_cast<const sockaddr_in*>(network.ifa_netmask)->sin_addr.s_addr;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(beacon::port);
    to.sin_addr.s_addr = address | ~mask;
    return to;
}

// The interface index goes into the scope id because ff02::1 exists on every link, and without it
// the system would not know which link to send on.
sockaddr_in6 everyNodeOn(unsigned link) {
    sockaddr_in6 to{};
    to.sin6_family = AF_INET6;
    to.sin6_port = htons(beacon::port);
    inet_pton(AF_INET6, "ff02::1", &to.sin6_addr);
    to.sin6_scope_id = link;
    return to;
}
}  // namespace

// The datagram is built once, from the game's port and this computer's host name, and is sent
// unchanged on every announcement.
LanBeacon::LanBeacon(std::uint16_t gamePort)
    : datagram_(beacon::bytesOf({gamePort, beacon::carriedName(QSysInfo::machineHostName().toStdString())})) {
    // Port 0 lets the system pick any free port, since these sockets only send; IPv4 needs
    // broadcasting allowed before it will send to a broadcast address.
    ipv4_.bind(0, false);
    ipv4_.allowBroadcast();
    ipv6_.bind(0, false);
    QObject::connect(&timer_, &QTimer::timeout, [this] { announce(); });
    timer_.start(everyMilliseconds);
    // The first announcement goes out at once rather than a full period later.
    announce();
}

// Each IPv6 link once, though the system lists it for each of its addresses.
void LanBeacon::announce() {
    ifaddrs* networks = nullptr;
    // When the list cannot be read, this round sends nothing, and the next tick tries again.
    if (getifaddrs(&networks) != 0) return;
    std::vector<unsigned> linksDone;
    for (const ifaddrs* n = networks; n; n = n->ifa_next) {
        if (!n->ifa_addr || !(n->ifa_flags & IFF_UP)) continue;
        if (n->ifa_addr->sa_family == AF_INET && n->ifa_netmask) {
            const sockaddr_in to = broadcastOf(*n);
            ipv4_.send(datagram_, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
        // if_nametoindex gives 0 when it finds no index, and such an entry sends nothing over
        // IPv6.
        const unsigned link = if_nametoindex(n->ifa_name);
        if ((n->ifa_flags & IFF_MULTICAST) && link != 0 &&
            std::ranges::find(linksDone, link) == linksDone.end()) {
            linksDone.push_back(link);
            const sockaddr_in6 to = everyNodeOn(link);
            ipv6_.send(datagram_, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
    }
    freeifaddrs(networks);
}
