// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// One finished match, as the records file keeps it: one line of eleven
// comma-separated fields in a fixed order (the man page states them), so that
// a player can read it or open it in a spreadsheet. Red is player 1.
struct MatchRecord {
    std::string when;         // local date and time, ISO 8601 with its offset
    bool bluePerson = false;  // blue played by a second person, not the computer
    // That person played on another computer, and red is the player at this
    // one, whichever side the host's match gave them.
    bool afar = false;
    bool autoplay = false;  // the game played red: never the player's match
    bool talking = false;   // talking and music on
    double playerSpeed = 0, computerSpeed = 0, ballSpeed = 0;
    int redPoints = 0, bluePoints = 0;
    long seconds = 0;      // from the first start of play to the winning point, pauses included
    int longestRally = 0;  // in throws

    bool redWon() const { return redPoints >= bluePoints; }
    bool operator==(const MatchRecord&) const = default;
};

inline constexpr char recordsFileName[] = "records";

// The record as its line, ended by a line feed.
std::string recordLine(const MatchRecord& record);

// The record a line holds, with or without its line end; nothing for a line
// that is not one.
std::optional<MatchRecord> readRecordLine(std::string_view line);
