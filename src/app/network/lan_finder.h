// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/network/udp_socket.h"
#include "net/join_address.h"

// The games hosted on the local network, as their beacons (lan_beacon.h)
// come: each host once, and gone a few seconds after its beacon stops. Whatever is not a beacon is
// dropped. Its socket exists only while it does.
class LanFinder {
public:
    struct Game {
        std::string hostName;
        JoinAddress address;
    };

    // `changed` runs whenever a game comes or goes.
    explicit LanFinder(std::function<void()> changed);
    // In the order first heard.
    std::vector<Game> games() const;
    // The beacon's port could be listened on.
    bool listening() const { return listening_; }

private:
    struct Heard {
        Game game;
        qint64 lastHeard;  // on clock_, in milliseconds
    };
    void read(const std::string& bytes, const std::string& sender);
    void heard(const std::string& sender, std::uint16_t port, const std::string& hostName);
    std::string joinable(const std::string& sender) const;
    void ageOut();

    std::function<void()> changed_;
    std::optional<UdpSocket> socket_;
    bool listening_ = false;
    QTimer ageOut_;
    QElapsedTimer clock_;
    std::vector<std::string> ownAddresses_;  // this computer's, as text
    std::vector<Heard> heard_;
};
