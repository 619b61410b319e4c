// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/join_code.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QString>
#include <chrono>
#include <string_view>

#include "constants/court.h"
#include "constants/tick_period.h"
#include "constants/winning_points.h"
#include "net/packets.h"

namespace {
// The copy takes the string's size, not its first zero byte, so a nonce's zero bytes survive into
// the HMAC message.
QByteArray bytes(const std::string& text) { return QByteArray(text.data(), qsizetype(text.size())); }
std::string text(const QByteArray& bytes) { return bytes.toStdString(); }
}  // namespace

// No 0 and O, no 1 and I: a code read aloud or copied by hand comes through.
std::string newJoinCode() {
    constexpr std::string_view letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    // bounded(32) yields 0 to 31, so each of the six characters is one of the 32 letters and a
    // code is one of 32^6, about 1.07 billion.
    for (int i = 0; i < 6; ++i) code += letters[QRandomGenerator::system()->bounded(int(letters.size()))];
    return code;
}

std::string newNonce() {
    std::string nonce(packet::nonceBytes, '\0');
    // bounded(256) yields 0 to 255, so every byte value can appear.
    for (char& c : nonce) c = char(QRandomGenerator::system()->bounded(256));
    return nonce;
}

std::string joinProof(const std::string& code, const std::string& nonce) {
    // The code is the HMAC key and the nonce the message, so " abc234 " and "ABC234" give the same
    // proof.
    const QByteArray key = bytes(code).trimmed().toUpper();
    return text(QMessageAuthenticationCode::hash(bytes(nonce), key, QCryptographicHash::Sha256));
}

bool sameProof(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char differ = 0;
    // Every byte is XORed and ORed in, so the loop runs the full length wherever the first
    // difference lies; only unequal lengths return early.
    for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

std::string rulesDigest() {
    // The host refuses a hello whose digest differs, so changing any of these values, or the
    // tick's whole microseconds, keeps the two games apart.
    const QString rules = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                              .arg(winningPoints)
                              .arg(std::chrono::duration_cast<std::chrono::microseconds>(tickPeriod).count())
                              .arg(court::frontWall)
                              .arg(court::backLine)
                              .arg(court::padTop)
                              .arg(court::padBottom)
                              .arg(court::areaRight)
                              .arg(court::catchAcross)
                              .arg(packet::protocolVersion);
    // The raw 32 bytes of SHA-256, not hex text.
    return text(QCryptographicHash::hash(rules.toUtf8(), QCryptographicHash::Sha256));
}
