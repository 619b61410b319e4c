// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/lan_finder.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <algorithm>

#include "net/beacon.h"

namespace {
// A host not heard for this long has stopped waiting, or gone.
constexpr qint64 forgottenAfterMilliseconds = 3000;

bool isIpv4(const std::string& address) {
    return QHostAddress(QString::fromStdString(address)).protocol() == QAbstractSocket::IPv4Protocol;
}
}  // namespace

LanFinder::LanFinder(std::function<void()> changed)
    : changed_(std::move(changed)), ownAddresses_(QNetworkInterface::allAddresses()) {
    // Every game on this computer listens too: the beacons come to each.
    const auto sharing = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
    if (!socket_.bind(QHostAddress::Any, beacon::port, sharing))
        socket_.bind(QHostAddress::AnyIPv4, beacon::port, sharing);
    QObject::connect(&socket_, &QUdpSocket::readyRead, [this] { read(); });
    QObject::connect(&ageOut_, &QTimer::timeout, [this] { ageOut(); });
    ageOut_.start(forgottenAfterMilliseconds / 3);
    clock_.start();
}

std::vector<LanFinder::Game> LanFinder::games() const {
    std::vector<Game> games;
    for (const Heard& h : heard_) games.push_back(h.game);
    return games;
}

// A byte past the largest beacon is read, so that a longer datagram is seen whole and dropped.
void LanFinder::read() {
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram(beacon::mostBytes + 1);
        const QByteArray bytes = datagram.data();
        const auto announcement =
            beacon::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (announcement) heard(datagram.senderAddress(), announcement->gamePort, announcement->hostName);
    }
}

// One host, one line: heard at the same address and port, or named the same
// on the same port with one of the two over IPv6, where a host that speaks
// both is heard twice. Its IPv4 address wins, which the link speaks.
void LanFinder::heard(const QHostAddress& sender, std::uint16_t port, const std::string& hostName) {
    const QHostAddress from = joinable(sender);
    const Game game{hostName, {from.toString().toStdString(), port}};
    const auto same = std::ranges::find_if(heard_, [&](const Heard& h) {
        return h.game.address == game.address ||
               (h.game.hostName == hostName && h.game.address.port == port &&
                !(isIpv4(h.game.address.host) && isIpv4(game.address.host)));
    });
    if (same == heard_.end()) {
        heard_.push_back({game, clock_.elapsed()});
        return changed_();
    }
    same->lastHeard = clock_.elapsed();
    if (isIpv4(game.address.host) && !isIpv4(same->game.address.host)) {
        same->game = game;
        changed_();
    }
}

// An IPv4 sender heard on the dual-stack socket comes as ::ffff:a.b.c.d; a
// game on this computer, heard on the loopback and each of its networks, is
// at the loopback's address.
QHostAddress LanFinder::joinable(const QHostAddress& sender) const {
    bool isIpv4 = false;
    const QHostAddress plain = [&] {
        const quint32 ipv4 = sender.toIPv4Address(&isIpv4);
        return isIpv4 ? QHostAddress(ipv4) : sender;
    }();
    return ownAddresses_.contains(plain) ? QHostAddress(QHostAddress::LocalHost) : plain;
}

void LanFinder::ageOut() {
    const qint64 now = clock_.elapsed();
    if (std::erase_if(heard_,
                      [now](const Heard& h) { return now - h.lastHeard > forgottenAfterMilliseconds; }))
        changed_();
}
