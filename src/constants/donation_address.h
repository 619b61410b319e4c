// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Where the DONATE button leads. A distributor sets the real payment host,
// recipient and return page here.
namespace donation {
inline const std::string paymentHost = "www.example.org";
inline const std::string recipient = "donations@example.org";
inline const std::string returnPage = "https://www.example.org/fronton";

// "https://HOST/xclick/business=NAME%40DOMAIN&undefined_quantity=1&return=https%3A//PAGE"
std::string address();
}  // namespace donation
