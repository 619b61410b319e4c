// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// This computer's addresses on each of its networks, the loopback's among them.
struct LocalAddress {
    std::string text;  // as inet_ntop writes it
    bool ipv4 = false;
    bool loopback = false;
};

std::vector<LocalAddress> localAddresses();
