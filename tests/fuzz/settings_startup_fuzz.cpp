// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as the settings file: start-up either takes the five
// fields into the boxes or runs the recovery, and always ends in timeout;
// the line written from those boxes starts the game again with the same
// settings. Any five texts (the bytes cut at NULs) are written as a line that
// reads back as five fields meaning what the texts meant; left in the boxes
// at the quit, they are written as a line the next start takes in with the
// flags and speeds the game was playing with.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/number_text.h"
#include "files/settings_boxes.h"
#include "files/settings_fields.h"
#include "game_rig.h"

namespace {

const std::string defaultFile = settingsLine(defaultSettings);

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
}

// Start-up runs the recovery when the file holds fewer than five fields or a
// speed field is no number.
bool recoveryDue(const std::optional<SettingsTexts>& fields) {
    if (!fields) return true;
    for (std::size_t i = 1; i <= 3; ++i)
        if (!parseNumber((*fields)[i])) return true;
    return false;
}

// A speed box keeps its field, or shows the bound the field's number crossed.
void requireSpeedBox(const std::string& field, const std::string& box, SpeedBounds bounds,
                     double speedInForce) {
    const double typed = *parseNumber(field);
    if (typed < bounds.low) {
        require(box == plainNumber(bounds.low) && speedInForce == bounds.low,
                "a speed below its range is not raised");
    } else if (typed > bounds.high) {
        require(box == plainNumber(bounds.high) && speedInForce == bounds.high,
                "a speed above its range is not lowered");
    } else {
        require(box == field && speedInForce == typed, "a speed in range does not stay as read");
    }
}

void requireFieldsTaken(const GameRig& rig, const SettingsTexts& fields, const std::string& bytes) {
    const auto boxes = settingsBoxTexts(rig.window);
    require(boxes[0] == fields[0] && boxes[4] == fields[4], "a flag box does not hold its field");
    requireSpeedBox(fields[1], boxes[1], speeds::player, rig.m.playerSpeed);
    requireSpeedBox(fields[2], boxes[2], speeds::computer, rig.m.computerSpeed);
    requireSpeedBox(fields[3], boxes[3], speeds::ball, rig.m.ballSpeed);
    require(rig.platform.files.at(settingsFileName) == bytes, "a readable settings file was changed");
}

void requireRecovered(const GameRig& rig) {
    require(settingsBoxTexts(rig.window) == defaultSettings, "the recovery left a box without its default");
    require(rig.platform.files.at(settingsFileName) == defaultFile,
            "the recovery wrote a file of another shape");
}

bool isYes(const std::string& flag) { return flag == "Y" || flag == "y"; }

void requireInTimeout(const GameRig& rig) {
    require(rig.window.text(Control::timeoutLabel) == "(ESC) Resume", "start-up did not end in timeout");
    require(!rig.window.timerEnabled(), "the tick timer runs after start-up");
    require(!rig.m.resumedOnce && rig.platform.cues.empty(), "start-up played or resumed");
    require(rig.tickDepth() == 0 && rig.window.at(Control::ball).moves == 0, "a tick ran during start-up");
    require(rig.m.talking == isYes(rig.window.text(Control::talkingBox)), "talk does not follow its box");
    require(
        (rig.game.whoPlays(Side::red) == Player::autoplay) == isYes(rig.window.text(Control::autoplayBox)),
        "autoplay does not follow its box");
}

// Starts the game on these bytes and gives the box texts it ended with.
SettingsTexts checkStartUp(const std::string& bytes) {
    GameRig rig;
    rig.load(bytes);
    const auto fields = readSettingsFields(bytes);
    if (recoveryDue(fields)) {
        requireRecovered(rig);
    } else {
        requireFieldsTaken(rig, *fields, bytes);
    }
    require(rig.platform.files.size() == 1, "start-up wrote a file besides the settings");
    requireInTimeout(rig);
    return settingsBoxTexts(rig.window);
}

// How the settings line was written before it quoted more than commas: a
// text holding a comma between double quotes, every other text bare.
std::string earlierLine(const SettingsTexts& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) line += ',';
        line += texts[i].find(',') == std::string::npos ? texts[i] : '"' + texts[i] + '"';
    }
    return line + "\r\n";
}

// The texts the earlier line gave back as they were: a comma-holding text
// without double quotes, or a text without comma, CR or LF that does not
// start with a blank or a double quote.
bool readBackByTheEarlierLine(const std::string& text) {
    if (text.find(',') != std::string::npos) return text.find('"') == std::string::npos;
    return text.find_first_of("\r\n") == std::string::npos &&
           (text.empty() || (text[0] != ' ' && text[0] != '"'));
}

std::string quotesMadeSingle(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

bool isSpeed(std::size_t field) { return settingsTable[field].speedBounds.has_value(); }

// The speed a speed text gives the game, if it is a number.
std::optional<double> speedMeant(std::size_t field, const std::string& text) {
    const auto typed = parseNumber(text);
    if (!typed) return std::nullopt;
    const auto bounds = *settingsTable[field].speedBounds;
    return std::clamp(*typed, bounds.low, bounds.high);
}

bool sameMeaning(std::size_t field, const std::string& read, const std::string& typed) {
    if (!isSpeed(field)) return isYes(read) == isYes(typed);
    return speedMeant(field, read) == speedMeant(field, typed);
}

// No line of these texts can pass the reader's bound, quotes and all.
bool fitsWhole(const SettingsTexts& texts) {
    std::size_t size = 16;  // four commas, CR LF and a pair of quotes per text
    for (const auto& text : texts) size += text.size();
    return size <= Platform::mostFileBytes;
}

// Whatever the five boxes hold, their line fits the reader's bound and reads
// back as five fields, each meaning what the box meant. Where the texts fit,
// each field is the box's own text or, for a text holding a double quote,
// that text with its double quotes made single, and a text the earlier line
// gave back keeps the earlier line's bytes.
void checkSettingsLine(const SettingsTexts& texts) {
    const std::string line = settingsLine(texts);
    require(line.size() <= Platform::mostFileBytes, "a written line is longer than the reader takes");
    const auto fields = readSettingsFields(line);
    require(fields.has_value(), "a written line does not read back as five fields");
    for (std::size_t i = 0; i < texts.size(); ++i)
        require(sameMeaning(i, (*fields)[i], texts[i]), "a text read back with another meaning");
    if (!fitsWhole(texts)) return;
    bool allReadBackEarlier = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& read = (*fields)[i];
        const auto& typed = texts[i];
        const bool hasQuote = typed.find('"') != std::string::npos;
        require(read == typed || (hasQuote && read == quotesMadeSingle(typed)),
                "a text read back as neither itself nor its nearest form");
        allReadBackEarlier = allReadBackEarlier && readBackByTheEarlierLine(typed);
    }
    if (allReadBackEarlier)
        require(line == earlierLine(texts), "texts that read back before are written anew");
}

// The game started on `bytes` is quit with `texts` in its boxes: the next
// start on the file it wrote takes it in without recovery, with the flags the
// boxes held and, for each speed, the one its box gives or, where the box
// holds no number, the one the game was playing with.
void checkQuitWith(const std::string& bytes, const SettingsTexts& texts) {
    GameRig rig;
    rig.load(bytes);
    const std::array inForce{rig.m.playerSpeed, rig.m.computerSpeed, rig.m.ballSpeed};
    for (std::size_t i = 0; i < texts.size(); ++i) rig.window.setText(settingsTable[i].box, texts[i]);
    rig.platform.answers = {"Y"};
    bool ended = false;
    try {
        rig.press(Key::quit);
    } catch (const ProgramEnded&) {
        ended = true;
    }
    require(ended, "End answered with Y did not end the game");
    const std::string line = rig.settingsFile();
    require(line.size() <= Platform::mostFileBytes, "the quit wrote a line longer than the reader takes");

    GameRig next;
    next.load(line);
    require(next.settingsFile() == line, "the next start did not take in the line the quit wrote");
    require(next.m.talking == isYes(texts[0]) &&
                (next.game.whoPlays(Side::red) == Player::autoplay) == isYes(texts[4]),
            "a flag changed at the quit");
    const std::array nextSpeeds{next.m.playerSpeed, next.m.computerSpeed, next.m.ballSpeed};
    for (std::size_t i = 0; i < inForce.size(); ++i) {
        const auto typed = speedMeant(firstSpeedField + i, texts[firstSpeedField + i]);
        require(nextSpeeds[i] == typed.value_or(inForce[i]), "a speed changed at the quit");
    }
}

// The game started again on the file it wrote with these boxes takes them
// back as they mean, with no recovery.
void checkSecondStart(const SettingsTexts& boxes) {
    GameRig rig;
    const std::string line = settingsLine(boxes);
    rig.load(line);
    require(rig.platform.files.at(settingsFileName) == line,
            "a second start rewrote the file the game wrote");
    requireInTimeout(rig);
    const auto again = settingsBoxTexts(rig.window);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        require(sameMeaning(i, again[i], boxes[i]) && (i == 0 || i == 4 || again[i] == boxes[i]),
                "a second start changed a setting");
}

// Five arbitrary texts: the bytes cut at NULs, missing ones empty.
SettingsTexts textsCutAtNuls(const std::string& bytes) {
    SettingsTexts texts;
    std::size_t from = 0;
    for (auto& text : texts) {
        if (from > bytes.size()) break;
        const auto to = std::min(bytes.find('\0', from), bytes.size());
        text = bytes.substr(from, to - from);
        from = to + 1;
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto boxes = checkStartUp(bytes);
    checkSettingsLine(boxes);
    checkSecondStart(boxes);
    const auto texts = textsCutAtNuls(bytes);
    checkSettingsLine(texts);
    checkQuitWith(bytes, texts);
    return 0;
}
