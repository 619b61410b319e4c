// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/local_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

// When the interface list cannot be read, the result is empty.
std::vector<LocalAddress> localAddresses() {
    std::vector<LocalAddress> addresses;
    ifaddrs* networks = nullptr;
    if (getifaddrs(&networks) != 0) return addresses;
    for (const ifaddrs* n = networks; n; n = n->ifa_next) {
        if (!n->ifa_addr) continue;
        const int family = n->ifa_addr->sa_family;
        // The buffer starts zeroed, so an entry of any other family leaves it empty and is skipped
        // below.
        char text[INET6_ADDRSTRLEN] = {};
        if (family == AF_INET)
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(n->ifa_addr)->sin_addr, text,
                      sizeof text);
        else if (family == AF_INET6)
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(n->ifa_addr)->sin6_addr, text,
                      sizeof text);
        // An interface with several addresses gives one entry for each, IPv4 and IPv6 alike.
        if (*text) addresses.push_back({text, family == AF_INET, (n->ifa_flags & IFF_LOOPBACK) != 0});
    }
    freeifaddrs(networks);
    return addresses;
}
