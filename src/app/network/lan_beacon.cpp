// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/lan_beacon.h"

#include <QHostInfo>
#include <QNetworkInterface>

#include "net/beacon.h"

namespace {
constexpr int everyMilliseconds = 250;

// An IPv4 network's broadcast address, from its netmask: the loopback, which
// the system gives none, gets 127.255.255.255, which reaches every game on
// this computer.
QHostAddress broadcastOf(const QNetworkAddressEntry& entry) {
    return QHostAddress(entry.ip().toIPv4Address() | ~entry.netmask().toIPv4Address());
}
}  // namespace

LanBeacon::LanBeacon(std::uint16_t gamePort) {
    const std::string bytes =
        beacon::bytesOf({gamePort, beacon::carriedName(QHostInfo::localHostName().toStdString())});
    datagram_ = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    ipv4_.bind(QHostAddress::AnyIPv4, 0);
    ipv6_.bind(QHostAddress::AnyIPv6, 0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { announce(); });
    timer_.start(everyMilliseconds);
    announce();
}

void LanBeacon::announce() {
    const QHostAddress everyNode(QStringLiteral("ff02::1"));
    for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
        if (!network.flags().testFlag(QNetworkInterface::IsUp)) continue;
        for (const QNetworkAddressEntry& entry : network.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                ipv4_.writeDatagram(datagram_, broadcastOf(entry), beacon::port);
        if (network.flags().testFlag(QNetworkInterface::CanMulticast) &&
            ipv6_.state() == QAbstractSocket::BoundState) {
            QHostAddress linkNodes = everyNode;
            linkNodes.setScopeId(network.name());
            ipv6_.writeDatagram(datagram_, linkNodes, beacon::port);
        }
    }
}
