// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/match_record.h"

#include <charconv>
#include <vector>

#include "files/number_text.h"

namespace {

constexpr std::size_t fieldCount = 11;
constexpr std::string_view computer = "computer", person = "person", autoplay = "autoplay", remote = "remote";

std::string flag(bool on) { return on ? "Y" : "N"; }

// Splits at every comma and keeps empty fields: "a,,b" gives three and an empty line gives one, so
// a stray comma changes the field count.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        parts.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

template <class Whole>
std::optional<Whole> count(std::string_view text) {
    Whole value{};
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars already refuses a leading blank or "+"; the last test keeps counts from being
    // negative.
    if (text.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

std::optional<bool> either(std::string_view text, std::string_view no, std::string_view yes) {
    if (text == yes) return true;
    if (text == no) return false;
    return std::nullopt;
}

// A date and time with no comma and no control character in it.
bool plainTimestamp(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

std::string recordLine(const MatchRecord& r) {
    // Remote is tested before person, and readRecordLine gives a remote line bluePerson true
    // whatever the record held.
    const std::string_view blue = r.afar ? remote : r.bluePerson ? person : computer;
    // when is written as it stands; unless it passes plainTimestamp, the line written will not
    // read back as a record.
    return r.when + ',' + std::string(blue) + ',' + std::string(r.autoplay ? autoplay : person) + ',' +
           flag(r.talking) + ',' + plainNumber(r.playerSpeed) + ',' + plainNumber(r.computerSpeed) + ',' +
           plainNumber(r.ballSpeed) + ',' + std::to_string(r.redPoints) + ',' + std::to_string(r.bluePoints) +
           ',' + std::to_string(r.seconds) + ',' + std::to_string(r.longestRally) + '\n';
}

std::optional<MatchRecord> readRecordLine(std::string_view line) {
    // Drops one LF, then one CR, so lines ended by LF, by CR LF or by nothing all read alike.
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto f = fields(line);
    // A comma inside the timestamp would already have raised the count above eleven.
    if (f.size() != fieldCount || !plainTimestamp(f[0])) return std::nullopt;
    const bool afar = f[1] == remote;
    const auto bluePerson = afar ? std::optional(true) : either(f[1], computer, person);
    // The autoplay field holds "person" for a match a person played red; the "Y" and "N" of the
    // next field must match exactly.
    const auto autoplayed = either(f[2], person, autoplay);
    const auto talking = either(f[3], "N", "Y");
    // parseNumber allows blanks and a sign around a speed, and the speeds are taken here without
    // clamping to their bounds.
    const auto playerSpeed = parseNumber(f[4]), computerSpeed = parseNumber(f[5]),
               ballSpeed = parseNumber(f[6]);
    const auto red = count<int>(f[7]), blue = count<int>(f[8]);
    const auto seconds = count<long>(f[9]);
    const auto rally = count<int>(f[10]);
    // One field that fails to read makes the whole line no record.
    if (!bluePerson || !autoplayed || !talking || !playerSpeed || !computerSpeed || !ballSpeed || !red ||
        !blue || !seconds || !rally)
        return std::nullopt;
    // The braces fill the members in declaration order, which this list follows.
    return MatchRecord{std::string(f[0]), *bluePerson, afar, *autoplayed, *talking, *playerSpeed,
                       *computerSpeed,    *ballSpeed,  *red, *blue,       *seconds, *rally};
}
