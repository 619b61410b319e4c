// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "interface/side_keys.h"

// Qt's symbols for the default keys and for those kept by name, here so that
// the table needs no Qt (app/window/game_key.cpp checks them against Qt's).
namespace qt_symbol {
inline constexpr int left = 0x01000012, up = 0x01000013, right = 0x01000014, down = 0x01000015, space = 0x20,
                     shift = 0x01000020, a = 0x41, d = 0x44, s = 0x53, w = 0x57;
inline constexpr int escape = 0x01000000, end = 0x01000011, f1 = 0x01000030, f35 = 0x01000052;
}  // namespace qt_symbol

// A key by its place on the keyboard: the platform's code for the place (the
// XKB keycode on X11 and Wayland, the same on every layout), and the key's
// symbol as the window names it (a Qt key) for a platform that gives no code.
// A place without a code is the key with that symbol wherever it is.
struct KeyPlace {
    std::uint32_t code = 0;
    int symbol = 0;

    constexpr bool matches(std::uint32_t pressedCode, int pressedSymbol) const {
        if (code != 0 && pressedCode != 0) return code == pressedCode;
        return symbol != 0 && symbol == pressedSymbol;
    }
    // Whether one press could be taken for both: one place, or one symbol
    // where either is told by its symbol alone.
    constexpr bool sharesKeyWith(const KeyPlace& other) const {
        if (code != 0 && other.code != 0) return code == other.code;
        return symbol != 0 && symbol == other.symbol;
    }
    constexpr bool operator==(const KeyPlace&) const = default;
};

// Escape, End and the F keys keep their meaning by name, and no side takes
// them: neither their symbols nor their places on a PC keyboard.
constexpr bool keptByName(const KeyPlace& place) {
    constexpr std::uint32_t escape = 9, end = 115, f1 = 67, f10 = 76, f11 = 95, f12 = 96;
    const std::uint32_t code = place.code;
    const int symbol = place.symbol;
    return code == escape || code == end || (code >= f1 && code <= f10) || code == f11 || code == f12 ||
           symbol == qt_symbol::escape || symbol == qt_symbol::end ||
           (symbol >= qt_symbol::f1 && symbol <= qt_symbol::f35);
}

// Each side's keys, one for each of its moves: the one table the window reads
// the keyboard by.
class KeyPlaces {
public:
    constexpr KeyPlaces(const std::array<KeyPlace, moves.size()>& red,
                        const std::array<KeyPlace, moves.size()>& blue)
        : places_{red, blue} {}

    constexpr const KeyPlace& of(Side side, Move move) const { return places_[index(side)][index(move)]; }
    constexpr void set(Side side, Move move, KeyPlace place) { places_[index(side)][index(move)] = place; }

    // The side's key pressed at this code or with this symbol, blue's first.
    constexpr std::optional<Key> keyAt(std::uint32_t code, int symbol) const {
        for (const Side side : {Side::blue, Side::red})
            for (const Move move : moves)
                if (of(side, move).matches(code, symbol)) return keysOf(side).of(move);
        return std::nullopt;
    }
    // Every move of both sides has a key of its own that no other move shares
    // and that is not kept by name: every move can be made.
    constexpr bool playable() const {
        for (const auto& [side, move] : all())
            if (keptByName(of(side, move)) || (of(side, move).code == 0 && of(side, move).symbol == 0) ||
                takenBesides(side, move, of(side, move)))
                return false;
        return true;
    }
    // Whether a move other than this one has a key the place shares.
    constexpr std::optional<std::pair<Side, Move>> takenBesides(Side side, Move move,
                                                                const KeyPlace& place) const {
        for (const auto& other : all())
            if (other != std::pair{side, move} && of(other.first, other.second).sharesKeyWith(place))
                return other;
        return std::nullopt;
    }
    constexpr bool operator==(const KeyPlaces&) const = default;

private:
    static constexpr std::array<std::pair<Side, Move>, 2 * moves.size()> all() {
        std::array<std::pair<Side, Move>, 2 * moves.size()> pairs{};
        std::size_t i = 0;
        for (const Side side : {Side::red, Side::blue})
            for (const Move move : moves) pairs[i++] = {side, move};
        return pairs;
    }
    static constexpr std::size_t index(auto value) { return static_cast<std::size_t>(value); }

    std::array<std::array<KeyPlace, moves.size()>, 2> places_;
};

// Red's arrows and Space wherever they are, keypad's arrows too; blue's keys
// at the places of W A S D and Left Shift on a US keyboard (Z Q S D on a
// French one), by their symbols where the platform gives no code.
inline constexpr KeyPlaces defaultKeyPlaces{
    {KeyPlace{0, qt_symbol::left}, KeyPlace{0, qt_symbol::up}, KeyPlace{0, qt_symbol::right},
     KeyPlace{0, qt_symbol::down}, KeyPlace{0, qt_symbol::space}},
    {KeyPlace{38, qt_symbol::a}, KeyPlace{25, qt_symbol::w}, KeyPlace{40, qt_symbol::d},
     KeyPlace{39, qt_symbol::s}, KeyPlace{50, qt_symbol::shift}},
};
