// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <initializer_list>

#include "files/number_text.h"
#include "files/record_statistics.h"
#include "files/records_file.h"
#include "game/game.h"

namespace {

// The text with %1, %2… replaced by the values, in order.
std::string filledIn(std::string text, std::initializer_list<std::string> values) {
    char mark = '1';
    for (const auto& value : values) {
        const std::string place{'%', mark++};
        if (const auto at = text.find(place); at != std::string::npos) text.replace(at, place.size(), value);
    }
    return text;
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

// A file the game cannot read is not replaced by one that has lost its
// records; either way the match ends as it always did.
void Game::recordMatch() {
    if (m.recorded) return;
    m.recorded = true;
    const MatchRecord record{.when = p.localDateTime(),
                             .bluePerson = whoPlays(Side::blue) == Player::person,
                             .autoplay = whoPlays(Side::red) == Player::autoplay,
                             .talking = m.talking,
                             .playerSpeed = m.playerSpeed,
                             .computerSpeed = m.computerSpeed,
                             .ballSpeed = m.ballSpeed,
                             .redPoints = m.side(Side::red).points,
                             .bluePoints = m.side(Side::blue).points,
                             .seconds = m.playStartedAt ? std::lround(p.clock() - *m.playStartedAt) : 0,
                             .longestRally = m.longestRally};
    const std::string where = " the file \"" + std::string(recordsFileName) + "\" in the game folder";
    const auto file = p.readFile(recordsFileName, mostRecordsBytes);
    if (!file && !p.nothingAt(recordsFileName))
        p.report("fronton: the match was not recorded: cannot read" + where);
    else if (!p.writeFile(recordsFileName, withRecordAdded(file.value_or(""), record)))
        p.report("fronton: the match was not recorded: cannot write" + where);
}

// Play goes on and the focus stays where it is, as with the rules.
void Game::toggleRecords() {
    const bool show = !w.isVisible(Control::recordsPicture);
    if (show) {
        w.setText(Control::recordsPicture, recordsText());
        w.setVisible(Control::rulesPicture, false);
    }
    w.setVisible(Control::recordsPicture, show);
}

std::string Game::recordsText() {
    const auto file = p.readFile(recordsFileName, mostRecordsBytes);
    const RecordStatistics stats = statisticsOf(readRecords(file.value_or("")));
    std::string text = p.translate("Records", "Match records") + "\n\n";
    if (!stats.anyMatch()) text += p.translate("Records", "No finished match yet.") + "\n";
    if (!stats.againstComputer.empty()) text += p.translate("Records", "Against the computer:") + "\n";
    for (const auto& s : stats.againstComputer) {
        text +=
            filledIn(p.translate("Records", "Computer speed %1: %2 played, %3 won, %4 lost"),
                     {plainNumber(s.computerSpeed), number(s.matches), number(s.wins), number(s.losses)}) +
            "\n";
        if (s.wins > 0)
            text += "  " +
                    filledIn(p.translate("Records", "Best win: by %1 points"), {number(s.bestWinMargin)}) +
                    "\n";
        text += "  " +
                filledIn(p.translate("Records", "Wins in a row: %1 now, %2 at most"),
                         {number(s.currentRun), number(s.longestRun)}) +
                "\n";
    }
    if (stats.twoPersonMatches)
        text += filledIn(p.translate("Records", "Two players: red won %1, blue won %2"),
                         {number(stats.redWins), number(stats.blueWins)}) +
                "\n";
    if (stats.anyMatch())
        text +=
            filledIn(p.translate("Records", "Longest rally: %1 throws"), {number(stats.longestRally)}) + "\n";
    return text + "\n" + p.translate("Records", "Press F3 again to hide the records.");
}
