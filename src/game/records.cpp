// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "constants/layout.h"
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

// Lines a page keeps together: a computer speed's with the lines under it.
using Block = std::vector<std::string>;

// Characters, not bytes: the texts are UTF-8, and a page has a character to a cell.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}
// The byte at which the text's character number `count` starts.
std::size_t byteOfCharacter(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at)
        if (startsCharacter(text[at]) && seen++ == count) break;
    return at;
}

// A line may break at a space, but not at one that French puts before its colon.
bool breaksAt(std::string_view line, std::size_t at) {
    return line[at] == ' ' &&
           (at + 1 == line.size() || std::string_view(":;!?").find(line[at + 1]) == std::string_view::npos);
}

// The line on the page's next rows, broken at spaces where it is longer than
// a row's room, each row after its first indented two spaces further.
void lay(std::vector<std::string>& page, std::string line) {
    const std::string indent(std::min(line.find_first_not_of(' '), line.size()) + 2, ' ');
    for (std::size_t room; characters(line) > (room = layout::rulesPage::lineRoom(int(page.size())));) {
        const std::size_t end = byteOfCharacter(line, room);
        std::size_t cut = end;
        while (cut > indent.size() && !breaksAt(line, cut)) --cut;
        if (cut <= indent.size()) cut = end;  // a word longer than the row
        page.push_back(line.substr(0, cut));
        line = indent + line.substr(line[cut] == ' ' ? cut + 1 : cut);
    }
    page.push_back(std::move(line));
}

// The page with the block laid on it, or nothing when it would leave no rows
// for the hint below it.
std::optional<std::vector<std::string>> withBlock(std::vector<std::string> page, const Block& block,
                                                  const std::string& hint) {
    for (const auto& line : block) lay(page, line);
    std::vector<std::string> ended = page;
    for (const auto& line : {std::string(), hint}) lay(ended, line);
    if (ended.size() > std::size_t(layout::rulesPage::rows)) return std::nullopt;
    return page;
}

std::string pageText(std::vector<std::string> page, const std::string& hint) {
    for (const auto& line : {std::string(), hint}) lay(page, line);
    std::string text = page.front();
    for (std::size_t line = 1; line < page.size(); ++line) text += "\n" + page[line];
    return text;
}

// The blocks on as many pages as they need, each page under the title with
// its hint at the foot: `more` on every page but the last.
std::vector<std::string> pagesOf(const std::vector<Block>& blocks, const std::string& title,
                                 const std::string& more, const std::string& last) {
    const std::vector<std::string> top{title, ""};
    std::vector<std::string> pages;
    std::vector<std::string> page = top;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string& hint = i + 1 == blocks.size() ? last : more;
        if (auto laid = withBlock(page, blocks[i], hint)) {
            page = std::move(*laid);
            continue;
        }
        if (page != top) pages.push_back(pageText(page, more));
        // A block goes on a page of its own whatever its height.
        page = top;
        for (const auto& line : blocks[i]) lay(page, line);
    }
    pages.push_back(pageText(page, last));
    return pages;
}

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

// Play goes on and the focus stays where it is, as with the rules. The page
// showing is known by its text, so that every F3 reads the file afresh.
void Game::toggleRecords() {
    const std::vector<std::string> pages = recordsPages();
    if (!w.isVisible(Control::recordsPicture)) {
        w.setText(Control::recordsPicture, pages.front());
        w.setVisible(Control::rulesPicture, false);
        w.setVisible(Control::recordsPicture, true);
        return;
    }
    const auto showing = std::find(pages.begin(), pages.end(), w.text(Control::recordsPicture));
    if (showing == pages.end() || showing + 1 == pages.end())
        w.setVisible(Control::recordsPicture, false);
    else
        w.setText(Control::recordsPicture, *(showing + 1));
}

std::vector<std::string> Game::recordsPages() {
    const auto file = p.readFile(recordsFileName, mostRecordsBytes);
    const RecordStatistics stats = statisticsOf(readRecords(file.value_or("")));
    std::vector<Block> blocks;
    if (!stats.anyMatch()) blocks.push_back({p.translate("Records", "No finished match yet.")});
    for (const auto& s : stats.againstComputer) {
        Block block;
        if (blocks.empty()) block.push_back(p.translate("Records", "Against the computer:"));
        block.push_back(
            filledIn(p.translate("Records", "Computer speed %1: %2 played, %3 won, %4 lost"),
                     {plainNumber(s.computerSpeed), number(s.matches), number(s.wins), number(s.losses)}));
        if (s.wins > 0)
            block.push_back(
                "  " + filledIn(p.translate("Records", "Best win: by %1 points"), {number(s.bestWinMargin)}));
        block.push_back("  " + filledIn(p.translate("Records", "Wins in a row: %1 now, %2 at most"),
                                        {number(s.currentRun), number(s.longestRun)}));
        blocks.push_back(block);
    }
    if (stats.twoPersonMatches)
        blocks.push_back({filledIn(p.translate("Records", "Two players: red won %1, blue won %2"),
                                   {number(stats.redWins), number(stats.blueWins)})});
    if (const int afar = stats.afarWins + stats.afarLosses)
        blocks.push_back(
            {filledIn(p.translate("Records", "Friends on other computers: %1 played, %2 won, %3 lost"),
                      {number(afar), number(stats.afarWins), number(stats.afarLosses)})});
    if (stats.anyMatch())
        blocks.push_back(
            {filledIn(p.translate("Records", "Longest rally: %1 throws"), {number(stats.longestRally)})});
    return pagesOf(blocks, p.translate("Records", "Match records"),
                   p.translate("Records", "Press F3 for more records."),
                   p.translate("Records", "Press F3 again to hide the records."));
}
