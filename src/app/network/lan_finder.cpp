// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/lan_finder.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

#include "app/network/local_addresses.h"
#include "net/beacon.h"

namespace {
// A host not heard for this long has stopped waiting, or gone.
constexpr qint64 forgottenAfterMilliseconds = 3000;

bool isIpv4(const std::string& address) {
    in_addr ignored{};
    return inet_pton(AF_INET, address.c_str(), &ignored) == 1;
}

std::vector<std::string> ownAddresses() {
    std::vector<std::string> own;
    for (const LocalAddress& address : localAddresses()) own.push_back(address.text);
    return own;
}
}  // namespace

LanFinder::LanFinder(std::function<void()> changed)
    : changed_(std::move(changed)), ownAddresses_(ownAddresses()) {
    // Every game on this computer listens too: the beacons come to each.
    // A system without IPv6 listens on IPv4 alone.
    socket_.emplace(AF_INET6);
    if (!socket_->open()) socket_.emplace(AF_INET);
    listening_ = socket_->bind(beacon::port, true);
    socket_->listen(beacon::mostBytes,
                    [this](const std::string& bytes, const std::string& sender) { read(bytes, sender); });
    QObject::connect(&ageOut_, &QTimer::timeout, [this] { ageOut(); });
    ageOut_.start(forgottenAfterMilliseconds / 3);
    clock_.start();
}

std::vector<LanFinder::Game> LanFinder::games() const {
    std::vector<Game> games;
    for (const Heard& h : heard_) games.push_back(h.game);
    return games;
}

void LanFinder::read(const std::string& bytes, const std::string& sender) {
    if (const auto announcement = beacon::read(bytes))
        heard(sender, announcement->gamePort, announcement->hostName);
}

// One host, one line: heard at the same address and port, or named the same
// on the same port with one of the two over IPv6, where a host that speaks
// both is heard twice. Its IPv4 address wins, which the link speaks.
void LanFinder::heard(const std::string& sender, std::uint16_t port, const std::string& hostName) {
    const Game game{hostName, {joinable(sender), port}};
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

// A game on this computer, heard on the loopback and each of its networks,
// is at the loopback's address.
std::string LanFinder::joinable(const std::string& sender) const {
    return std::ranges::find(ownAddresses_, sender) != ownAddresses_.end() ? "127.0.0.1" : sender;
}

void LanFinder::ageOut() {
    const qint64 now = clock_.elapsed();
    if (std::erase_if(heard_,
                      [now](const Heard& h) { return now - h.lastHeard > forgottenAfterMilliseconds; }))
        changed_();
}
