// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as the records file when a match ends: the file written
// keeps every line that holds no record byte for byte and in its place, keeps
// the newest records in their order up to 1,000 with the match's own line
// last, and that line reads back as the match. F3 on any such file shows the
// records page, and what the records say is never a negative count.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/record_statistics.h"
#include "files/records_file.h"
#include "game_rig.h"

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "records fuzz: %s\n", what);
    std::abort();
}

// Each line with its line feed; a last line without one gets one.
std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < file.size();) {
        const std::size_t end = std::min(file.find('\n', from), file.size());
        lines.push_back(file.substr(from, end - from) + '\n');
        from = end + 1;
    }
    return lines;
}

std::vector<std::string> unreadableLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const auto& line : lines)
        if (!readRecordLine(line)) kept.push_back(line);
    return kept;
}

// Who played, and who lost the last point, picked by the first byte so the
// fuzzer reaches every kind of match.
struct Finish {
    bool bluePerson, autoplay, redLost;
};

Finish finishOf(const std::string& bytes) {
    const auto pick = bytes.empty() ? 0u : static_cast<unsigned char>(bytes[0]);
    return {.bluePerson = (pick & 1) != 0, .autoplay = (pick & 2) != 0, .redLost = (pick & 4) != 0};
}

// The match as the game must record it: 20 all, a last point in the wood.
MatchRecord expectedRecord(const Finish& f) {
    return {.when = FakePlatform{}.dateTime,
            .bluePerson = f.bluePerson,
            .autoplay = f.autoplay,
            .playerSpeed = 170,
            .computerSpeed = 12,
            .redPoints = f.redLost ? 20 : 21,
            .bluePoints = f.redLost ? 21 : 20,
            .seconds = 95,
            .longestRally = 6};
}

// The game with `bytes` as its records file, ended by the match's last point.
std::string fileAfterTheMatch(const std::string& bytes, const Finish& f) {
    GameRig rig;
    rig.platform.files[recordsFileName] = bytes;
    rig.load(f.autoplay ? "N,170,12,100,Y\r\n" : "N,170,12,100,N\r\n");
    if (f.bluePerson) rig.press(Key::handOverBlue);
    rig.game.toggleTimeout();
    rig.platform.now += 95.4;
    rig.m.side(Side::red).points = 20, rig.m.side(Side::blue).points = 20, rig.m.longestRally = 6;
    rig.m.turn = f.redLost ? Side::red : Side::blue;
    rig.putBallInTheWood();
    bool ended = false;
    try {
        rig.game.tick();
    } catch (const ProgramEnded&) {
        ended = true;
    }
    require(ended, "the match's last point did not end the program");
    const bool readable = bytes.size() <= mostRecordsBytes;
    require(rig.platform.reports.empty() == readable, "a readable file went unrecorded, or the reverse");
    return rig.platform.files.at(recordsFileName);
}

void requireStatisticsNotNegative(const std::vector<MatchRecord>& records) {
    const auto stats = statisticsOf(records);
    require(stats.longestRally >= 0 && stats.redWins >= 0 && stats.blueWins >= 0, "a negative count");
    for (const auto& s : stats.againstComputer)
        require(s.matches >= 0 && s.wins >= 0 && s.losses >= 0 && s.bestWinMargin >= 0 && s.currentRun >= 0 &&
                    s.longestRun >= 0 && s.wins + s.losses == s.matches,
                "a negative count against the computer");
}

void checkWritten(const std::string& bytes, const std::string& written, const MatchRecord& record) {
    const auto before = linesOf(bytes);
    const auto after = linesOf(written);
    require(!after.empty() && after.back() == recordLine(record), "the match's line is not the last");
    require(readRecordLine(after.back()) == record, "the match's line does not read back as the match");
    require(unreadableLines(after) == unreadableLines(before), "a line that is no record was changed");

    const auto oldRecords = readRecords(bytes);
    const auto records = readRecords(written);
    require(records.size() <= mostRecords, "more than 1,000 records kept");
    const std::size_t keptOld = std::min(oldRecords.size(), mostRecords - 1);
    require(records.size() == keptOld + 1, "a record was lost below the bound");
    require(std::equal(records.begin(), records.end() - 1, oldRecords.end() - keptOld),
            "the kept records are not the newest in their order");
    requireStatisticsNotNegative(records);
}

// F3 on the file shows the page whatever it holds.
void checkShown(const std::string& bytes) {
    GameRig rig;
    rig.platform.files[recordsFileName] = bytes;
    rig.loadQuietAndResume();
    rig.press(Key::records);
    require(rig.window.isVisible(Control::recordsPicture), "F3 did not show the records");
    const auto text = rig.window.text(Control::recordsPicture);
    require(text.starts_with("Match records\n\n") && text.ends_with("Press F3 again to hide the records."),
            "the records page lost its caption or its last line");
    require(rig.platform.files.at(recordsFileName) == bytes, "showing the records changed the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Finish finish = finishOf(bytes);
    const std::string written = fileAfterTheMatch(bytes, finish);
    if (bytes.size() <= mostRecordsBytes)
        checkWritten(bytes, written, expectedRecord(finish));
    else
        require(written == bytes, "a file too long to read was changed");
    requireStatisticsNotNegative(readRecords(bytes));
    checkShown(bytes);
    return 0;
}
