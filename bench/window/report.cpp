// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <utility>

namespace {

// One table line. The verdict column is printed only when target is non-empty; met is ignored
// otherwise.
struct Row {
    std::string figure;
    std::optional<double> measured;
    std::string unit;
    std::string target;  // empty: shown for context only
    bool met = true;
};

// Nearest rank; the list is sorted.
double percentile(const std::vector<double>& sorted, double share) {
    // The rank is ceil(share × count), at least 1, taken one-based. With 200 sorted values, 0.50
    // gives rank 100, index 99; with 10 values, 0.99 gives ceil(9.9) = 10, the largest; share 0
    // gives the smallest. The list must hold at least one value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

// Takes the intervals by value so it can sort its own copy. With none, a single row shows n/a and
// counts as missed.
std::vector<Row> tickRows(std::vector<double> intervals) {
    if (intervals.empty()) return {{"ticks per second (100 asked for)", std::nullopt, "", ">= 99", false}};
    std::ranges::sort(intervals);
    // Ticks per second is the count over the summed seconds. For example, 1000 intervals summing
    // 10.05 s give 99.50, which meets ">= 99". Intervals are in seconds, so the percentiles and
    // the max are scaled by 1000 to ms.
    const double perSecond =
        static_cast<double>(intervals.size()) / std::accumulate(intervals.begin(), intervals.end(), 0.0);
    const double p99 = percentile(intervals, 0.99) * 1000;
    return {
        {"ticks per second (100 asked for)", perSecond, "", ">= 99", perSecond >= 99},
        {"tick interval p50", percentile(intervals, 0.50) * 1000, "ms", "", true},
        {"tick interval p99", p99, "ms", "<= 11 ms", p99 <= 11},
        {"tick interval max", intervals.back() * 1000, "ms", "", true},
    };
}

Row cpuRow(const std::string& figure, const Usage& usage, double limitPercent) {
    if (usage.wall <= 0) return {figure, std::nullopt, "%", "", false};
    const double percent = usage.load() * 100;
    char target[32];
    std::snprintf(target, sizeof target, "<= %g %%", limitPercent);
    return {figure, percent, "%", target, percent <= limitPercent};
}

// Start-up and memory grow with the pictures, which are drawn for the scale.
struct ScaleTargets {
    double firstFrameMs, residentMiB;
};
// Every scale up to 1 takes the smaller targets; any larger scale, 2 for example, takes the larger
// ones.
ScaleTargets targetsAt(double scale) { return scale <= 1 ? ScaleTargets{150, 36} : ScaleTargets{250, 56}; }
// Full screen holds the court and the screen's frame at the screen's size.
constexpr double fullScreenResidentMiB = 64;
// The limit on the first frame after a switch, for both directions.
constexpr double switchMs = 150;

// %g drops trailing zeros, so 150 prints as "<= 150 ms".
std::string atMost(double limit, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, "<= %g %s", limit, unit);
    return text;
}

// The order is the tick rows, the three CPU rows, the start-up rows, the switch rows (full screen
// only), then memory. Full screen replaces only the memory target; the first-frame target stays
// the scale's.
std::vector<Row> rows(const Figures& f) {
    ScaleTargets targets = targetsAt(f.scale);
    if (f.fullScreen) targets.residentMiB = fullScreenResidentMiB;
    std::vector<Row> all = tickRows(f.tickIntervals);
    all.push_back(cpuRow("CPU while running (of one core)", f.ticking, 3));
    all.push_back(cpuRow("CPU during the announcer's wait", f.announcerWaits, 1));
    all.push_back(cpuRow("CPU in timeout", f.timeout, 0.5));
    // Converts seconds to ms and keeps an absent value absent, so the row prints n/a. Each verdict
    // then counts an absent value as missed.
    const auto ms = [](std::optional<double> s) { return s ? std::optional(*s * 1000) : std::nullopt; };
    all.push_back({"process start to first frame", ms(f.startToFirstFrame), "ms",
                   atMost(targets.firstFrameMs, "ms"),
                   f.startToFirstFrame && *f.startToFirstFrame * 1000 <= targets.firstFrameMs});
    all.push_back({"main() to first frame", ms(f.mainToFirstFrame), "ms", "", true});
    // A switch time that is absent, because no frame came, counts as missed.
    for (const auto& [figure, seconds] : {std::pair{"switch to full screen: next frame", f.switchIn},
                                          std::pair{"switch back: next frame", f.switchOut}})
        if (f.fullScreen)
            all.push_back(
                {figure, ms(seconds), "ms", atMost(switchMs, "ms"), seconds && *seconds * 1000 <= switchMs});
    // Both sides are in MiB, so no conversion is needed.
    all.push_back({"peak resident memory", f.peakResidentMiB, "MiB", atMost(targets.residentMiB, "MiB"),
                   f.peakResidentMiB <= targets.residentMiB});
    return all;
}

// Measurements print with two decimals and a space before the unit. A missing one stays "n/a" with
// no unit. The column widths here must match the header line in printTable.
void printRow(const Row& row) {
    char number[32] = "n/a";
    if (row.measured) std::snprintf(number, sizeof number, "%.2f", *row.measured);
    const std::string measured = row.measured && !row.unit.empty() ? number + (" " + row.unit) : number;
    const char* verdict = row.target.empty() ? "" : (row.met ? "met" : "MISSED");
    std::printf("| %-34s | %14s | %-10s | %-6s |\n", row.figure.c_str(), measured.c_str(), row.target.c_str(),
                verdict);
}

}  // namespace

// Prints one summary line, then a header, a separator and one line per row.
void printTable(const Figures& figures) {
    std::printf(
        "Window bench at scale %g%s%s: %.1f s running, %zu tick intervals, %d announcer waits (%.1f s), %.1f "
        "s in timeout\n",
        figures.scale, figures.pad ? ", a pad plugged in" : "", figures.fullScreen ? " in full screen" : "",
        figures.runningSeconds, figures.tickIntervals.size(), figures.announcerWaitCount,
        figures.announcerWaits.wall, figures.timeout.wall);
    std::printf("| %-34s | %14s | %-10s | %-6s |\n", "figure", "measured", "target", "");
    // Each dash count is the column's width plus its two padding spaces: 34+2, 14+2, 10+2, 6+2.
    std::printf("|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(16, '-').c_str(),
                std::string(12, '-').c_str(), std::string(8, '-').c_str());
    for (const Row& row : rows(figures)) printRow(row);
}
