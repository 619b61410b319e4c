// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/udp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <vector>

namespace {
// The setsockopt result is not checked: an option that cannot be set leaves the socket as it was.
void set(int fd, int level, int option, int value) { setsockopt(fd, level, option, &value, sizeof value); }

// An IPv4 sender heard on an IPv6 socket comes as ::ffff:a.b.c.d.
std::string textOf(const sockaddr_storage& from) {
    char text[INET6_ADDRSTRLEN] = {};
    if (from.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(from).sin_addr, text, sizeof text);
        return text;
    }
    const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(from).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address))
        inet_ntop(AF_INET, &address.s6_addr[12], text, sizeof text);
    else
        inet_ntop(AF_INET6, &address, text, sizeof text);
    return text;
}
}  // namespace

// Non-blocking, so that readAll's loop ends once the queue is empty; on failure fd_ is negative,
// and every method checks it first.
UdpSocket::UdpSocket(int family)
    : family_(family), fd_(socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // With V6ONLY off, the IPv6 socket is dual-stack and also hears IPv4 senders, as mapped
    // addresses.
    if (fd_ >= 0 && family == AF_INET6) set(fd_, IPPROTO_IPV6, IPV6_V6ONLY, 0);
}

UdpSocket::~UdpSocket() {
    // The notifier goes before the descriptor is closed, so it never watches a closed descriptor.
    readable_.reset();
    if (fd_ >= 0) close(fd_);
}

bool UdpSocket::bind(std::uint16_t port, bool shared) {
    if (fd_ < 0) return false;
    // SO_REUSEADDR lets several games on one computer bind the beacon's port at once.
    if (shared) set(fd_, SOL_SOCKET, SO_REUSEADDR, 1);
    if (family_ == AF_INET6) {
        sockaddr_in6 any{};
        any.sin6_family = AF_INET6;
        any.sin6_port = htons(port);
        any.sin6_addr = in6addr_any;
        return ::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0;
    }
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(port);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    return ::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0;
}

void UdpSocket::allowBroadcast() {
    if (fd_ >= 0) set(fd_, SOL_SOCKET, SO_BROADCAST, 1);
}

// A datagram that cannot go (a network without a route, say) is a beacon missed, no more.
void UdpSocket::send(const std::string& bytes, const sockaddr* to, socklen_t size) {
    if (fd_ >= 0) (void)sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, to, size);
}

void UdpSocket::listen(std::size_t mostBytes,
                       std::function<void(const std::string&, const std::string&)> heard) {
    if (fd_ < 0) return;
    // On a closed socket, listen does nothing, and `heard` never runs.
    mostBytes_ = mostBytes;
    heard_ = std::move(heard);
    readable_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { readAll(); });
}

void UdpSocket::readAll() {
    // One buffer of mostBytes, reused for each datagram that this wake-up drains.
    std::vector<char> buffer(mostBytes_);
    for (;;) {
        sockaddr_storage from{};
        socklen_t fromSize = sizeof from;
        // MSG_TRUNC makes recvfrom report the datagram's full length even when the buffer is
        // smaller, which the check below uses to drop it.
        const ssize_t got = recvfrom(fd_, buffer.data(), buffer.size(), MSG_TRUNC,
                                     reinterpret_cast<sockaddr*>(&from), &fromSize);
        // A negative result, most often when nothing more is queued, ends this round until the
        // notifier fires again.
        if (got < 0) return;
        // A datagram longer than the buffer keeps its whole length here: it is not cut to fit.
        if (static_cast<std::size_t>(got) > buffer.size()) continue;
        heard_(std::string(buffer.data(), static_cast<std::size_t>(got)), textOf(from));
    }
}
