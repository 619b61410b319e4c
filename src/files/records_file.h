// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/match_record.h"

// The records file: the last matches, one line each, oldest first. A line
// that holds no record (edited by hand, cut short) is kept as it is and
// counts for nothing.
inline constexpr std::size_t mostRecords = 1000;
// Room for every kept record with lines to spare; a longer file is left alone.
inline constexpr std::size_t mostRecordsBytes = 1 << 20;

// The file's bytes with the new record's line at its end, and its oldest
// records dropped beyond mostRecords.
std::string withRecordAdded(std::string_view file, const MatchRecord& record);

// The records the file holds, oldest first.
std::vector<MatchRecord> readRecords(std::string_view file);

// The file as the game wrote it at the end of a match with a friend on
// another computer, its last record saying so. `fromBlue`: this computer's
// player played blue, and the sides swap so that red is this player again.
std::string withLastRecordFromAfar(std::string_view file, bool fromBlue);
