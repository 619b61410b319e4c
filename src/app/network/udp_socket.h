// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/socket.h>

#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A UDP socket of the system's own, for the local-network beacon. Qt's
// network module would do as well, but loading it and the libraries it
// brings costs every start of the game a megabyte and a half of memory,
// though most never host or join.
class UdpSocket {
public:
    // AF_INET or AF_INET6 (which hears IPv4 too); closed when it cannot be made.
    explicit UdpSocket(int family);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool open() const { return fd_ >= 0; }
    // On every address at this port; `shared` with other programs' sockets,
    // each of which hears every broadcast.
    bool bind(std::uint16_t port, bool shared);
    void allowBroadcast();
    void send(const std::string& bytes, const sockaddr* to, socklen_t size);
    // `heard` runs for each datagram that comes, with at most `mostBytes` of
    // it and its sender's address as text (an IPv4 one as IPv4).
    void listen(std::size_t mostBytes, std::function<void(const std::string&, const std::string&)> heard);

private:
    void readAll();

    int family_;
    int fd_ = -1;
    std::size_t mostBytes_ = 0;
    std::function<void(const std::string&, const std::string&)> heard_;
    std::unique_ptr<QSocketNotifier> readable_;
};
