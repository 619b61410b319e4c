// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include <gtest/gtest.h>

#include "files/number_text.h"

namespace {

// parseNumber accepts an optional sign and digits with at most one point, needing at least one
// digit, and surrounding spaces. It returns nullopt for exponents, commas, a second point, hex,
// inf and nan.
TEST(NumberText, ReadsPlainDecimalsAndNothingElse) {
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"150", 150},
        {"149.5", 149.5},
        {"-20", -20},
        {"+7", 7},
        {" 200 ", 200},
        {".5", 0.5},
        {"5.", 5},
        {"fast", std::nullopt},
        {"", std::nullopt},
        {"1e3", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(parseNumber(text), number) << '"' << text << '"';
}

// More digits than a double holds must not read as zero.
TEST(NumberText, ReadsNumbersBeyondADoublesRangeAsHugeOrZero) {
    // Four hundred nines overflow a double and read as HUGE_VAL with their sign. A value too small
    // for a double reads as 0.
    EXPECT_EQ(parseNumber(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(parseNumber("-" + std::string(400, '9')), -HUGE_VAL);
    EXPECT_EQ(parseNumber("0." + std::string(400, '0') + "1"), 0);
}

// Whole numbers are written without a point, and a fraction with the digits it needs.
TEST(NumberText, WritesNumbersPlainly) {
    EXPECT_EQ(plainNumber(150), "150");
    EXPECT_EQ(plainNumber(175.5), "175.5");
    EXPECT_EQ(plainNumber(10), "10");
}

}  // namespace
