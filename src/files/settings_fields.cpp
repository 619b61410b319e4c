// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/settings_fields.h"

#include <algorithm>

#include "files/number_text.h"
#include "interface/platform.h"

namespace {

// Reads comma-separated fields: a field ends at "," or at a line end (CR, LF
// or CR LF); blanks before it are skipped; a field that opens with a double
// quote runs to the next one, commas included.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : in_(bytes) {}

    std::optional<std::string> next() {
        while (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        if (pos_ >= in_.size()) return std::nullopt;
        std::string field = in_[pos_] == '"' ? quoted() : unquoted();
        skipToSeparator();
        consumeSeparator();
        return field;
    }

private:
    std::string quoted() {
        const auto close = in_.find('"', pos_ + 1);
        const auto end = close == std::string_view::npos ? in_.size() : close;
        std::string field(in_.substr(pos_ + 1, end - pos_ - 1));
        pos_ = close == std::string_view::npos ? end : close + 1;
        return field;
    }

    std::string unquoted() {
        const auto end = std::min(in_.find_first_of(",\r\n", pos_), in_.size());
        std::string field(in_.substr(pos_, end - pos_));
        pos_ = end;
        return field;
    }

    // Whatever stands between a closing quote and the separator is dropped.
    void skipToSeparator() { pos_ = std::min(in_.find_first_of(",\r\n", pos_), in_.size()); }

    void consumeSeparator() {
        if (pos_ >= in_.size()) return;
        const char separator = in_[pos_++];
        if (separator == '\r' && pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
};

bool readsBackBare(std::string_view text) {
    return text.find_first_of(",\r\n") == std::string_view::npos &&
           (text.empty() || (text[0] != ' ' && text[0] != '"'));
}
bool readsBackQuoted(std::string_view text) { return text.find('"') == std::string_view::npos; }

// The reader gives a text back as it is when it is written bare, if it holds
// no comma, CR or LF and starts with neither a blank nor a double quote, or
// between double quotes, if it holds no double quote. So a text is written
// bare when it can be, as such texts always were, and quoted otherwise. The
// one kind it cannot hold, a text that needs the quotes and holds a double
// quote, is written in its nearest form: each double quote made a single
// quote ('), then written by the same rule. The five fields stay apart, a
// flag that is off stays off, and a speed that is no number stays no number.
std::string fieldText(const std::string& text) {
    if (readsBackBare(text)) return text;
    if (readsBackQuoted(text)) return '"' + text + '"';
    std::string nearest = text;
    std::replace(nearest.begin(), nearest.end(), '"', '\'');
    return fieldText(nearest);
}

std::string joinedLine(const SettingsTexts& texts) {
    std::string line = fieldText(texts.front());
    for (std::size_t i = 1; i < texts.size(); ++i) line += ',' + fieldText(texts[i]);
    return line + "\r\n";
}

// A speed in the fewest bytes: the speed the rule would take from it, or
// the empty text for one that is no number.
std::string shortSpeed(const std::string& text, SpeedBounds bounds) {
    const auto typed = parseNumber(text);
    return typed ? plainNumber(std::clamp(*typed, bounds.low, bounds.high)) : std::string();
}

// The first `size` bytes of a text, cut where a character starts. A text of
// one byte could turn a flag on ("Y"), so a cut that short leaves nothing.
std::string cutText(const std::string& text, std::size_t size) {
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    while (size > 0 && size < text.size() && isContinuation(text[size])) --size;
    return size < 2 ? std::string() : text.substr(0, size);
}

// Texts that far outgrow the reader's bound can only come from typing into a
// box. The longest text is shortened, again until the line fits: a speed to
// its number, a flag cut by what the line has too much. A flag longer than a
// byte is off and stays off; a speed keeps the speed it gives the game.
SettingsTexts withinBound(SettingsTexts texts) {
    for (auto size = joinedLine(texts).size(); size > Platform::mostFileBytes;
         size = joinedLine(texts).size()) {
        const auto longest = std::max_element(
            texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        const auto field = static_cast<std::size_t>(longest - texts.begin());
        const auto excess = size - Platform::mostFileBytes;
        const auto speedBounds = settingsTable[field].speedBounds;
        *longest = speedBounds ? shortSpeed(*longest, *speedBounds)
                               : cutText(*longest, longest->size() - std::min(excess, longest->size()));
    }
    return texts;
}

}  // namespace

std::optional<SettingsTexts> readSettingsFields(std::string_view bytes) {
    FieldReader reader(bytes);
    SettingsTexts texts;
    for (auto& text : texts) {
        auto field = reader.next();
        if (!field) return std::nullopt;
        text = std::move(*field);
    }
    return texts;
}

std::string settingsLine(const SettingsTexts& texts) { return joinedLine(withinBound(texts)); }
