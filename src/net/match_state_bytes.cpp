// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/match_state_bytes.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// An int goes out as its 32-bit two's-complement pattern: -1 becomes 0xFFFFFFFF, which
// Fields::whole turns back into -1 through int32_t.
void whole(ByteWriter& out, int value) { out.u32(static_cast<std::uint32_t>(value)); }
void flag(ByteWriter& out, bool value) { out.u8(value ? 1 : 0); }

// Reads fields in order; one out of its range spoils the whole state.
class Fields {
public:
    explicit Fields(ByteReader& in) : in_(in) {}
    // Reads never stop early: after a short read each field gets 0 or the empty text from
    // value_or, and one good() at the end covers both a field out of range and a failed reader.
    bool good() const { return good_ && !in_.failed(); }

    void number(double& value) {
        value = in_.f64().value_or(0);
        good_ = good_ && std::isfinite(value);
    }
    void whole(int& value, int least, int most) {
        value = static_cast<std::int32_t>(in_.u32().value_or(0));
        good_ = good_ && value >= least && value <= most;
    }
    void flag(bool& value) {
        const auto read = in_.u8().value_or(0);
        good_ = good_ && read <= 1;
        value = read == 1;
    }
    template <class Enum>
    void choice(Enum& value, Enum last) {
        const auto read = in_.u8().value_or(0);
        good_ = good_ && read <= static_cast<std::uint8_t>(last);
        // The cast happens even for an out-of-range byte, but good_ is then false and the whole
        // state is dropped.
        value = static_cast<Enum>(read);
    }
    void text(std::string& value) { value = in_.text().value_or(""); }

private:
    ByteReader& in_;
    bool good_ = true;
};

constexpr int mostCount = 1 << 30;

}  // namespace

// Field order here must match readMatchState exactly: the bytes carry no names or tags, so
// swapping two writes shifts every field read after them.
void writeMatchState(ByteWriter& out, const MatchState& m) {
    for (const double value : {m.ballX, m.ballY}) out.f64(value);
    whole(out, m.xDirection);
    whole(out, m.yDirection);
    for (const double value : {m.ballSpeed, m.ySpeed, m.computerSpeed, m.playerSpeed}) out.f64(value);
    out.u8(static_cast<std::uint8_t>(m.turn));
    for (const SideState& side : m.sides) {
        out.u8(static_cast<std::uint8_t>(side.player));
        out.f64(side.x);
        out.f64(side.y);
        flag(out, side.throwUp);
        whole(out, side.points);
    }
    for (const bool value : {m.talking, m.resumedOnce, m.inTimeout, m.lookedAway}) flag(out, value);
    for (const double value : {m.catchPauseFifths, m.pauseNow, m.pauseEnd}) out.f64(value);
    for (const std::string* text : {&m.hitText, &m.boardText, &m.scoreCue}) out.text(*text);
    // A presence flag comes before the start time, which is written only when there is one.
    flag(out, m.playStartedAt.has_value());
    if (m.playStartedAt) out.f64(*m.playStartedAt);
    whole(out, m.rallyThrows);
    whole(out, m.longestRally);
    flag(out, m.recorded);
}

std::optional<MatchState> readMatchState(ByteReader& in) {
    MatchState m;
    Fields read(in);
    read.number(m.ballX);
    read.number(m.ballY);
    read.whole(m.xDirection, -1, 1);
    read.whole(m.yDirection, -1, 1);
    for (double* value : {&m.ballSpeed, &m.ySpeed, &m.computerSpeed, &m.playerSpeed}) read.number(*value);
    // Side::blue is the last accepted turn, so only bytes 0 and 1 pass; Player::computer bounds
    // each side's player the same way.
    read.choice(m.turn, Side::blue);
    for (SideState& side : m.sides) {
        read.choice(side.player, Player::computer);
        read.number(side.x);
        read.number(side.y);
        read.flag(side.throwUp);
        read.whole(side.points, 0, winningPoints);
    }
    for (bool* value : {&m.talking, &m.resumedOnce, &m.inTimeout, &m.lookedAway}) read.flag(*value);
    for (double* value : {&m.catchPauseFifths, &m.pauseNow, &m.pauseEnd}) read.number(*value);
    // Texts get no range check; a text field fails only when its bytes run short.
    for (std::string* text : {&m.hitText, &m.boardText, &m.scoreCue}) read.text(*text);
    bool started = false;
    read.flag(started);
    if (started) read.number(m.playStartedAt.emplace());
    read.whole(m.rallyThrows, 0, mostCount);
    read.whole(m.longestRally, 0, mostCount);
    read.flag(m.recorded);
    if (!read.good()) return std::nullopt;
    return m;
}
