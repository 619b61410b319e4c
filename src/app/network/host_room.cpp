// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/host_room.h"

#include <cstdio>

#include "app/network/join_code.h"
#include "app/network/local_addresses.h"
#include "net/guest_keys.h"
#include "net/snapshot.h"

namespace {
// Entries recorded within this time go in one packet.
constexpr int gatherMilliseconds = 5;

// Where a friend can reach this machine: IPv4, as ENet speaks it, the loopback last.
std::vector<std::string> joinAddresses(std::uint16_t port) {
    std::vector<std::string> addresses, loopback;
    for (const LocalAddress& address : localAddresses())
        if (address.ipv4)
            (address.loopback ? loopback : addresses).push_back(address.text + ":" + std::to_string(port));
    addresses.insert(addresses.end(), loopback.begin(), loopback.end());
    return addresses;
}

std::string filled(std::string text, const std::string& value) {
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}
}  // namespace

HostRoom::HostRoom(Recorder& recorder, const Game& game, Window& screen, Platform& platform)
    : recorder_(recorder), game_(game), screen_(screen), platform_(platform), notice_(screen) {
    sendTimer_.setSingleShot(true);
    QObject::connect(&sendTimer_, &QTimer::timeout, [this] { sendHeld(); });
    recorder_.flush = [this] { sendEntries(); };
    // A finished match or the host's quitting reaches the friend, though a packet be lost.
    recorder_.ending = [this] {
        if (stage_ != Stage::playing) return;
        sendHeld();
        link_->drain(guest_, 2000);
    };
}

// The default port taken, by another game on this computer say, any free
// one will do: the host shows which.
bool HostRoom::open(std::uint16_t port) {
    port_ = port;
    const auto listen = [this](std::uint16_t on) {
        return EnetLink::listen(
            on, {.connected = [this](ENetPeer* p) { connected(p); },
                 .received = [this](ENetPeer* p, EnetLink::Channel, std::string b) { received(p, b); },
                 .disconnected = [this](ENetPeer* p) { disconnected(p); }});
    };
    link_ = listen(port);
    if (!link_ && port == packet::defaultPort) link_ = listen(0);
    if (!link_) {
        const std::string why =
            filled(platform_.translate("Network", "Cannot wait for a friend: the port %1 cannot be opened."),
                   std::to_string(port));
        platform_.report("fronton: " + why);
        notice_.show(why);
        return false;
    }
    stage_ = Stage::waiting;
    beacon_.emplace(link_->port());
    code_ = newJoinCode();
    std::string where;
    for (const std::string& address : joinAddresses(link_->port())) {
        std::printf("join %s\n", address.c_str());
        where += "\r\n  " + address;
    }
    std::printf("code %s\n", code_.c_str());
    std::fflush(stdout);
    notice_.showUntilHidden(
        platform_.translate("Network", "Waiting for a friend on another computer. Join at:") + where +
        "\r\n" + filled(platform_.translate("Network", "Join code: %1"), code_) + "\r\n" +
        platform_.translate("Network", "F2 or Escape stops waiting."));
    return true;
}

// F2 steps blue from a person here to a friend on another computer, and on
// to the computer when the port cannot be opened. While waiting the game
// stays in timeout; while the friend plays blue, F2 and blue's keys are theirs.
void HostRoom::keyDown(Key key) {
    switch (stage_) {
    case Stage::closed:
        if (key == Key::handOverBlue && game_.state().inTimeout && bluePlayedByPerson() && open(port_))
            return;
        break;
    case Stage::waiting:
        if (key == Key::timeout || key == Key::handOverBlue) stopWaiting();
        if (key != Key::records) return;
        break;
    case Stage::lettingIn:
    case Stage::playing:
        // Nor does the host join another game meanwhile.
        if (key == Key::handOverBlue || key == Key::joinFriend || blueKeys.owns(key)) return;
        break;
    }
    recorder_.keyDown(key);
}

void HostRoom::toggleTimeout() {
    if (stage_ != Stage::waiting) recorder_.toggleTimeout();
}

void HostRoom::connected(ENetPeer* peer) {
    if (guest_) return refuse(peer, packet::Refusal::Reason::busy);
    guest_ = peer;
    nonce_ = newNonce();
    link_->send(peer, EnetLink::reliable, packet::bytesOf(packet::Challenge{nonce_}));
    link_->flush();
}

void HostRoom::received(ENetPeer* peer, const std::string& bytes) {
    const auto read = packet::read(bytes);
    const bool friendIn = stage_ == Stage::lettingIn || stage_ == Stage::playing;
    if (!read || peer != guest_) {
        ++dropped_;
        return;
    }
    if (const auto* hello = std::get_if<packet::Hello>(&*read); hello && stage_ == Stage::waiting)
        welcome(peer, *hello);
    else if (const auto* input = std::get_if<packet::Input>(&*read); input && stage_ == Stage::playing)
        friendsKeys(*input);
    else if (std::holds_alternative<packet::Bye>(*read) && friendIn)
        friendGone(platform_.translate("Network", "Your friend left the match."));
    else
        ++dropped_;
}

void HostRoom::welcome(ENetPeer* peer, const packet::Hello& hello) {
    using Reason = packet::Refusal::Reason;
    if (hello.version != packet::protocolVersion) return refuse(peer, Reason::otherVersion);
    if (hello.rules != rulesDigest()) return refuse(peer, Reason::otherRules);
    if (!sameProof(hello.proof, joinProof(code_, nonce_))) return refuse(peer, Reason::wrongCode);
    stage_ = Stage::lettingIn;
    beacon_.reset();
    notice_.hide();
    if (recorder_.gameRunning())
        recorder_.betweenCalls = [this] { letIn(); };
    else
        letIn();
}

// Until the snapshot has gone the friend's keys wait, unacknowledged, on the friend's side.
void HostRoom::letIn() {
    if (stage_ != Stage::lettingIn) return;
    stage_ = Stage::playing;
    keys_ = {};
    link_->send(guest_, EnetLink::reliable, packet::bytesOf(snapshotOf(game_.state(), screen_)));
    link_->flush();
    recorder_.startRecording();
    // The game waited in timeout: blue is the friend's from here on.
    if (!bluePlayedByPerson()) recorder_.keyDown(Key::handOverBlue);
    notice_.show(platform_.translate("Network", "Your friend joined and plays blue. Escape resumes."));
}
void HostRoom::refuse(ENetPeer* peer, packet::Refusal::Reason reason) {
    using Reason = packet::Refusal::Reason;
    link_->send(peer, EnetLink::reliable, packet::bytesOf(packet::Refusal{reason}));
    link_->letGo(peer);
    if (peer == guest_) guest_ = nullptr;
    const char* why = reason == Reason::wrongCode ? "fronton: refused a friend: wrong join code"
                      : reason == Reason::otherVersion
                          ? "fronton: refused a friend: another version of the game"
                      : reason == Reason::otherRules ? "fronton: refused a friend: other rules"
                                                     : "fronton: refused a second friend: one plays already";
    platform_.report(why);
}

void HostRoom::friendsKeys(const packet::Input& input) {
    for (const Key key : keys_.take(input))
        if (fromGuest(key))
            recorder_.keyDown(key);
        else
            ++dropped_;
    if (link_ && guest_) {
        link_->send(guest_, EnetLink::unsequenced, packet::bytesOf(packet::Ack{keys_.upTo()}));
        link_->flush();
    }
}

// Recorded entries, there only while the friend plays, are flushed at every
// moment the host is about to wait. A wait pumps again at every event, the
// friend's acknowledgements among them, so the entries of one tick's pumps
// go together: a packet each, they would answer each other at once.
void HostRoom::sendEntries() {
    held_ += recorder_.takeEntries();
    if (held_.size() > packet::mostBytes / 2) return sendHeld();
    if (!sendTimer_.isActive()) sendTimer_.start(gatherMilliseconds);
}

void HostRoom::sendHeld() {
    sendTimer_.stop();
    if (stage_ != Stage::playing || held_.empty()) return;
    link_->send(guest_, EnetLink::reliable, packet::bytesOf(packet::Entries{std::exchange(held_, {})}));
    link_->flush();
}

void HostRoom::disconnected(ENetPeer* peer) {
    if (peer != guest_) return;
    if (stage_ == Stage::lettingIn || stage_ == Stage::playing)
        friendGone(platform_.translate("Network",
                                       "The link to your friend went quiet: blue is the computer's again."));
    else
        guest_ = nullptr;
}

void HostRoom::friendGone(const std::string& why) {
    platform_.report("fronton: " + why);
    close();
    if (screen_.timerEnabled()) recorder_.keyDown(Key::timeout);
    if (recorder_.bluePlayedByPerson()) recorder_.keyDown(Key::handOverBlue);
    notice_.show(why);
}

void HostRoom::stopWaiting() {
    close();
    notice_.hide();
    if (bluePlayedByPerson()) recorder_.keyDown(Key::handOverBlue);
}

void HostRoom::close() {
    stage_ = Stage::closed;
    beacon_.reset();
    guest_ = nullptr;
    held_.clear();
    sendTimer_.stop();
    recorder_.stopRecording();
    recorder_.betweenCalls = nullptr;
    EnetLink::retire(std::move(link_));
}
