// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/controls_file.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {

// named turns a word's index here into a Side, and controlsText looks names up by Side, so this
// order must follow the enum's values.
constexpr std::string_view sideNames[] = {"red", "blue"};
constexpr std::string_view moveNames[] = {"left", "up", "right", "down", "throw-up"};

// Compares whole words, case included, in the array's order; the match's index becomes the value,
// and a word not in the array gives nothing.
template <typename Value, std::size_t count>
std::optional<Value> named(std::string_view word, const std::string_view (&names)[count]) {
    for (std::size_t i = 0; i < count; ++i)
        if (word == names[i]) return static_cast<Value>(i);
    return std::nullopt;
}

// Plain decimal digits, nothing else, within the number's type.
template <typename Number>
std::optional<Number> number(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars alone would take "-5" for an int and stop short at "5x"; both are refused here,
    // as are an empty word and a number past the type's range.
    if (word.empty() || word.front() == '-' || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// Splits at each single blank, so "a  b" gives three words with one empty; a CR at a line's end
// stays on its last word, which then reads as no number.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> all;
    while (!line.empty()) {
        const std::size_t end = line.find(' ');
        all.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    return all;
}

// The line's side, move and key; nothing for a line in any other form.
void readLine(std::string_view line, KeyPlaces& places) {
    const auto w = words(line);
    if (w.size() != 4) return;
    const auto side = named<Side>(w[0], sideNames);
    const auto move = named<Move>(w[1], moveNames);
    const auto code = number<std::uint32_t>(w[2]);
    const auto symbol = number<int>(w[3]);
    if (side && move && code && symbol) places.set(*side, *move, KeyPlace{*code, *symbol});
}

}  // namespace

KeyPlaces readControls(std::string_view file) {
    // Starting from the defaults is what leaves the moves no line names with their default keys.
    KeyPlaces places = defaultKeyPlaces;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        readLine(file.substr(0, end), places);
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    }
    // One unplayable result drops every line read, not only the lines that caused it.
    return places.playable() ? places : defaultKeyPlaces;
}

std::string controlsText(const KeyPlaces& places) {
    std::string text;
    for (const Side side : {Side::red, Side::blue})
        for (const Move move : moves) {
            const KeyPlace& place = places.of(side, move);
            text += std::string(sideNames[std::size_t(side)]) + ' ' +
                    std::string(moveNames[std::size_t(move)]) + ' ' + std::to_string(place.code) + ' ' +
                    std::to_string(place.symbol) + '\n';
        }
    return text;
}
