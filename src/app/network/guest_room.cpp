// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/guest_room.h"

#include <QCoreApplication>

#include "app/network/join_code.h"
#include "net/guest_keys.h"
#include "net/snapshot.h"

namespace {
// Keys not acknowledged go again this often, with the ones pressed since.
constexpr int resendMilliseconds = 20;
}  // namespace

// The speed function reads the copy game's player speed, and gives 0 until welcomed() creates that
// copy.
GuestRoom::GuestRoom(GameWindow& window, Platform& platform, Game& own, WindowEvents& home)
    : window_(window),
      platform_(platform),
      own_(own),
      home_(home),
      notice_(window),
      screen_(window),
      ahead_(screen_, [this] { return copy_ ? copy_->playerSpeed() : 0.0; }),
      replica_(ahead_, platform) {
    QObject::connect(&resend_, &QTimer::timeout, [this] { sendKeys(); });
    // The replica calls this when it needs more entries. It pumps events until entries() counts
    // another arrival or the stage leaves playing, and it returns true only when entries came.
    replica_.awaitEntries = [this] {
        const int before = arrivals_;
        while (arrivals_ == before && stage_ == Stage::playing)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return arrivals_ != before;
    };
}

void GuestRoom::join(const std::string& host, std::uint16_t port, const std::string& code) {
    code_ = code;
    // host_ is set only once the connection is made. Every send checks it, so nothing goes out
    // before then.
    link_ = EnetLink::join(
        host, port,
        {.connected = [this](ENetPeer* peer) { host_ = peer; },
         .received = [this](ENetPeer*, EnetLink::Channel, std::string b) { received(b); },
         .disconnected =
             [this](ENetPeer*) {
                 // A disconnect after the welcome means the host went quiet. One before it means
                 // the host was never reached.
                 finish(stage_ == Stage::playing
                            ? platform_.translate("Network", "The link to the host went quiet.")
                            : platform_.translate("Network", "The host cannot be reached."),
                        true);
             }});
    // finish returns nothing, so returning it also ends join before the joining notice is shown.
    if (!link_) return finish(platform_.translate("Network", "The host's address cannot be found."), true);
    notice_.showUntilHidden(platform_.translate("Network", "Joining your friend's game…"));
}

void GuestRoom::received(const std::string& bytes) {
    using namespace packet;
    const auto read = packet::read(bytes);
    if (!read) {
        ++dropped_;
        return;
    }
    // A packet that cannot be read, or one not expected at this stage, only adds to dropped_.
    // Challenge, Snapshot and Refusal count only while joining, Entries only while playing, and
    // Ack at any stage.
    if (const auto* challenge = std::get_if<Challenge>(&*read); challenge && stage_ == Stage::joining)
        challenged(*challenge);
    else if (const auto* snapshot = std::get_if<Snapshot>(&*read); snapshot && stage_ == Stage::joining)
        welcomed(*snapshot);
    else if (const auto* refusal = std::get_if<Refusal>(&*read); refusal && stage_ == Stage::joining)
        finish(refusal->reason == Refusal::Reason::wrongCode
                   ? platform_.translate("Network", "The host refused: wrong join code.")
               : refusal->reason == Refusal::Reason::otherVersion
                   ? platform_.translate("Network", "The host refused: another version of the game.")
               : refusal->reason == Refusal::Reason::otherRules
                   ? platform_.translate("Network", "The host refused: other rules.")
                   : platform_.translate("Network", "The host refused: a friend plays already."),
               true);
    else if (const auto* e = std::get_if<Entries>(&*read); e && stage_ == Stage::playing)
        entries(e->bytes);
    else if (const auto* ack = std::get_if<Ack>(&*read))
        keys_.acknowledged(ack->upTo);
    else
        ++dropped_;
}

void GuestRoom::challenged(const packet::Challenge& challenge) {
    if (code_.empty())
        code_ = platform_.prompt(platform_.translate("Network", "The join code your friend's screen shows:"),
                                 platform_.translate("Network", "Play a friend"), "");
    // An empty code, from a blank or cancelled prompt, ends joining without reporting a failure.
    if (code_.empty()) return finish(platform_.translate("Network", "Joining was cancelled."), false);
    // The code itself is never sent. The Hello carries only joinProof's result from the code and
    // the host's nonce, with the protocol version and rules digest.
    link_->send(host_, EnetLink::reliable,
                packet::bytesOf(packet::Hello{packet::protocolVersion, rulesDigest(),
                                              joinProof(code_, challenge.nonce)}));
    link_->flush();
}

void GuestRoom::welcomed(const packet::Snapshot& snapshot) {
    // The stage changes first, so that entries are accepted and awaitEntries waits. The window's
    // keys then come here, and the copy game is built on the replica and wired to the player ahead
    // before it starts from the match.
    stage_ = Stage::playing;
    notice_.hide();
    window_.attach(*this);
    copy_ = std::make_unique<Game>(replica_, replica_);
    ahead_.attach(*copy_);
    replica_.attach(ahead_);
    // Through the player ahead, which learns where blue stands.
    showSnapshot(snapshot, ahead_);
    copy_->startFrom(snapshot.match);
    resend_.start(resendMilliseconds);
}

void GuestRoom::entries(const std::string& bytes) {
    const auto read = readEntries(bytes);
    // Unreadable entries end the match as a failure.
    if (!read)
        return finish(platform_.translate("Network", "The host sent what this game cannot read."), true);
    replica_.receive(*read);
    // Each readable batch adds to the count, which ends a wait in awaitEntries, and then it is
    // played.
    ++arrivals_;
    playOn();
}

// The replica's two failures end the match in different ways. A divergence is reported with its
// own text, and a cut-off gets the same message as a disconnect.
void GuestRoom::playOn() {
    try {
        replica_.playReceived();
        if (replica_.ended()) finish(platform_.translate("Network", "The host's game has ended."), false);
    } catch (const ReplicaDiverged& e) {
        platform_.report(std::string("fronton: ") + e.what());
        finish(platform_.translate("Network", "The two games no longer agree: the match was left."), true);
    } catch (const ReplicaCutOff&) {
        finish(platform_.translate("Network", "The link to the host went quiet."), true);
    }
}

void GuestRoom::keyDown(Key key) {
    if (stage_ != Stage::playing) return;
    if (key == Key::quit) return askToLeave();
    // Keys with no host equivalent are ignored. Each pressed key is sent now, and again on every
    // resend until the host acknowledges it; the keys blueKeys owns also go to the player ahead.
    if (const auto hostKey = hostKeyOf(key)) {
        keys_.press(*hostKey);
        sendKeys();
        if (blueKeys.owns(*hostKey)) ahead_.sent(*hostKey);
    }
}

void GuestRoom::sendKeys() {
    // Nothing is sent when no key awaits acknowledgement, the link has been retired, or the host
    // is not connected yet.
    if (keys_.empty() || !link_ || !host_) return;
    link_->send(host_, EnetLink::unsequenced, packet::bytesOf(keys_.unacknowledged()));
    link_->flush();
}

void GuestRoom::askToLeave() {
    const std::string answer =
        platform_.prompt(platform_.translate("Network", "Leave your friend's match? Y/N"),
                         platform_.translate("Network", "Play a friend"), "Y");
    // The prompt suggests "Y", so pressing Enter leaves. A cancelled prompt returns an empty
    // string, which stays.
    if (answer != "Y" && answer != "y") return;
    if (link_ && host_) {
        // The Bye is flushed before finish retires the link.
        link_->send(host_, EnetLink::reliable, packet::bytesOf(packet::Bye{}));
        link_->flush();
    }
    finish(platform_.translate("Network", "You left the match."), false);
}

void GuestRoom::windowClosed() {
    if (link_ && host_) {
        link_->send(host_, EnetLink::reliable, packet::bytesOf(packet::Bye{}));
        link_->flush();
    }
    // The closing is then handed to the guest's own game, after its state is shown again.
    own_.showState();
    own_.windowClosed();
}

void GuestRoom::finish(const std::string& why, bool failed) {
    // finish may be reached more than once, for instance by a disconnect after leaving, so only
    // the first call acts. The link is retired, not destroyed, because this may run inside one of
    // its handlers.
    if (stage_ == Stage::over) return;
    stage_ = Stage::over;
    resend_.stop();
    EnetLink::retire(std::move(link_));
    host_ = nullptr;
    if (failed) platform_.report("fronton: " + why);
    farewell_ = why;
    backToOwnGame();
}

void GuestRoom::backToOwnGame() {
    // While the replica is still running, as when this is reached from inside its play through a
    // handler's wait, the copy cannot be destroyed. The return is tried again on each turn of the
    // event loop until the replica stops.
    if (replica_.running()) {
        QTimer::singleShot(0, [this] { backToOwnGame(); });
        return;
    }
    window_.attach(home_);
    copy_.reset();
    own_.showState();
    notice_.show(farewell_);
}
