// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bad network between two games on the loopback: every UDP datagram from
// the guest to the host's port, and back, is held for a delay with jitter
// (so that some overtake others) or dropped, by a seeded random generator.
//
//   e2e_relay HOST_PORT DELAY_MS JITTER_MS LOSS SEED
//
// Prints the port the guest joins, then runs until SIGTERM and prints, per
// direction, the datagrams and bytes that went through and those dropped.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {
// The SIGTERM handler sets this flag and the main loop tests it on each pass. Its type keeps the
// write from the handler well defined.
volatile std::sig_atomic_t stopping = 0;

using Clock = std::chrono::steady_clock;

// A datagram waiting until due, with its direction. operator> lets std::greater turn the priority
// queue into a min-heap, so the earliest due datagram is always on top.
struct Held {
    Clock::time_point due;
    bool toHost;
    std::string bytes;
    bool operator>(const Held& other) const { return due > other.due; }
};

// One counter set per direction: datagrams and bytes forwarded, and datagrams dropped.
struct Count {
    long datagrams = 0, bytes = 0, dropped = 0;
};

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// On failure to create or bind a socket, the whole relay exits with status 1.
int boundSocket() {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address = loopback(0);
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::exit(1);
    return s;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    const sockaddr_in host = loopback(std::atoi(argv[1]));
    // Both values are in milliseconds; atof gives 0 for text that is not a number.
    const double delay = std::atof(argv[2]), jitter = std::atof(argv[3]);
    std::bernoulli_distribution lost(std::atof(argv[4]));
    std::mt19937 random(static_cast<unsigned>(std::atoi(argv[5])));
    // Delays are drawn uniformly around the delay. With a delay of 40 and a jitter of 10, each one
    // falls between 30 and 50 ms. A jitter larger than the delay can give negative draws, which
    // are raised to 0 later.
    std::uniform_real_distribution<double> late(delay - jitter, delay + jitter);
    std::signal(SIGTERM, [](int) { stopping = 1; });

    // The guest sends to guestSide. hostSide sends to the host, so the host's replies arrive back
    // on it.
    const int guestSide = boundSocket(), hostSide = boundSocket();
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(guestSide, reinterpret_cast<sockaddr*>(&bound), &size);
    // The port is flushed at once so that a script reading the output can start the guest.
    std::printf("%d\n", ntohs(bound.sin_port));
    std::fflush(stdout);

    // The guest's address is taken from each datagram it sends. Until the first one arrives, it is
    // all zeros.
    sockaddr_in guest{};
    std::priority_queue<Held, std::vector<Held>, std::greater<>> held;
    Count toHost, toGuest;
    char buffer[65536];
    while (!stopping) {
        // poll waits at most 50 ms, so the stop flag is seen soon after SIGTERM. It waits less
        // when a held datagram falls due earlier, and never less than 0.
        int wait = 50;
        if (!held.empty())
            wait = std::max<int>(
                0, int(std::chrono::duration_cast<std::chrono::milliseconds>(held.top().due - Clock::now())
                           .count()));
        pollfd sockets[] = {{guestSide, POLLIN, 0}, {hostSide, POLLIN, 0}};
        poll(sockets, 2, wait);
        for (int i = 0; i < 2; ++i) {
            if (!(sockets[i].revents & POLLIN)) continue;
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const auto got = recvfrom(sockets[i].fd, buffer, sizeof buffer, 0,
                                      reinterpret_cast<sockaddr*>(&from), &fromSize);
            if (got < 0) continue;
            const bool fromGuest = i == 0;
            if (fromGuest) guest = from;
            Count& count = fromGuest ? toHost : toGuest;
            // A dropped datagram is only counted in its direction and never held.
            if (lost(random)) {
                ++count.dropped;
                continue;
            }
            // The draw in milliseconds becomes microseconds: 37.25 ms becomes a hold of 37250 µs.
            const auto after = std::chrono::microseconds(long(std::max(0.0, late(random)) * 1000));
            held.push({Clock::now() + after, fromGuest, std::string(buffer, std::size_t(got))});
        }
        // Every datagram now due is sent, earliest first. A datagram that arrived later but drew a
        // shorter hold can therefore leave before one that arrived earlier.
        while (!held.empty() && held.top().due <= Clock::now()) {
            const Held& h = held.top();
            if (h.toHost)
                sendto(hostSide, h.bytes.data(), h.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&host),
                       sizeof host);
            else
                sendto(guestSide, h.bytes.data(), h.bytes.size(), 0, reinterpret_cast<sockaddr*>(&guest),
                       sizeof guest);
            Count& count = h.toHost ? toHost : toGuest;
            ++count.datagrams;
            count.bytes += long(h.bytes.size());
            held.pop();
        }
    }
    // Runs once the loop stops after SIGTERM, printing each direction's totals.
    std::printf("to host: %ld datagrams, %ld bytes, %ld dropped\n", toHost.datagrams, toHost.bytes,
                toHost.dropped);
    std::printf("to guest: %ld datagrams, %ld bytes, %ld dropped\n", toGuest.datagrams, toGuest.bytes,
                toGuest.dropped);
}
