// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The code the host shows its friend, never sent: the guest proves it knows
// it with an HMAC of the host's fresh nonce keyed by the code.
std::string newJoinCode();
std::string newNonce();
// The proof for a code, whatever its case and the spaces around it.
std::string joinProof(const std::string& code, const std::string& nonce);
// The same bytes, compared in a time that does not depend on where they differ.
bool sameProof(const std::string& a, const std::string& b);
// A digest of the rules both games must share: the points to win, the tick,
// the court and the protocol's version.
std::string rulesDigest();
