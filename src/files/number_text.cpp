// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool isDecimal(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

bool hasNonZeroWholePart(std::string_view digits) {
    const auto whole = digits.substr(0, digits.find('.'));
    return whole.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = trimBlanks(text);
    if (!isDecimal(text)) return std::nullopt;
    const bool negative = text.front() == '-';
    if (text.front() == '+' || negative) text.remove_prefix(1);
    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Too many digits for a double: a whole part that isn't zero is huge, and
    // the speed rule clamps it; otherwise it is too small to tell from zero.
    if (result.ec == std::errc::result_out_of_range) value = hasNonZeroWholePart(text) ? HUGE_VAL : 0;
    return negative ? -value : value;
}

std::string plainNumber(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}
