// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QUdpSocket>
#include <functional>
#include <string>
#include <vector>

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
    bool listening() const { return socket_.state() == QAbstractSocket::BoundState; }

private:
    struct Heard {
        Game game;
        qint64 lastHeard;  // on clock_, in milliseconds
    };
    void read();
    void heard(const QHostAddress& sender, std::uint16_t port, const std::string& hostName);
    QHostAddress joinable(const QHostAddress& sender) const;
    void ageOut();

    std::function<void()> changed_;
    QUdpSocket socket_;
    QTimer ageOut_;
    QElapsedTimer clock_;
    QList<QHostAddress> ownAddresses_;
    std::vector<Heard> heard_;
};
