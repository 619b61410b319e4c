// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/donation_address.h"

namespace {

// Replaces only the first match and returns the text unchanged when there is none; for example,
// "a@b@c" becomes "a%40b@c".
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::string donation::address() {
    return "https://" + paymentHost + "/xclick/business=" + replaceFirst(recipient, "@", "%40") +
           "&undefined_quantity=1&return=" + replaceFirst(returnPage, ":", "%3A");
}
