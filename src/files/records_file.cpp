// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/records_file.h"

#include <algorithm>

namespace {

// Each line with its line feed; a last line without one gets one.
std::vector<std::string> lines(std::string_view file) {
    std::vector<std::string> all;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        const std::size_t length = end == std::string_view::npos ? file.size() : end;
        all.emplace_back(file.substr(0, length)).push_back('\n');
        // The min keeps the last line, which has no LF, from removing past the end.
        file.remove_prefix(std::min(file.size(), length + 1));
    }
    return all;
}

}  // namespace

std::string withRecordAdded(std::string_view file, const MatchRecord& record) {
    auto kept = lines(file);
    kept.push_back(recordLine(record));
    // Counts only lines that read as records, the new one included.
    auto records = static_cast<std::size_t>(std::count_if(
        kept.begin(), kept.end(), [](const std::string& line) { return readRecordLine(line); }));
    std::string bytes;
    for (const auto& line : kept) {
        // Drops record lines from the front, the oldest first, until mostRecords remain: 1001
        // records lose the first one, while other lines always stay.
        if (records > mostRecords && readRecordLine(line)) {
            --records;
            continue;
        }
        bytes += line;
    }
    return bytes;
}

std::vector<MatchRecord> readRecords(std::string_view file) {
    std::vector<MatchRecord> records;
    for (const auto& line : lines(file))
        if (auto record = readRecordLine(line)) records.push_back(std::move(*record));
    return records;
}

std::string withLastRecordFromAfar(std::string_view file, bool fromBlue) {
    auto kept = lines(file);
    // An empty file, or one whose last line is no record, comes back unchanged.
    if (kept.empty()) return std::string(file);
    auto record = readRecordLine(kept.back());
    if (!record) return std::string(file);
    record->bluePerson = record->afar = true;
    if (fromBlue) std::swap(record->redPoints, record->bluePoints);
    // Since lines added an LF to every line, the rewritten last line and the file both end with
    // one.
    kept.back() = recordLine(*record);
    std::string bytes;
    for (const auto& line : kept) bytes += line;
    return bytes;
}
