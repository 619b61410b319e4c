// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "tick_log.h"

// Everything the window bench measured, for its one table.
struct Figures {
    double scale = 1;  // the display's device pixels to the logical pixel
    bool pad = false;  // a pad plugged in, untouched
    bool fullScreen = false;
    std::optional<double> switchIn, switchOut;  // seconds to the first frame after switching
    double runningSeconds = 0;
    std::vector<double> tickIntervals;  // seconds
    Usage ticking;
    Usage announcerWaits;
    int announcerWaitCount = 0;
    Usage timeout;
    std::optional<double> startToFirstFrame;  // seconds, from the process's start
    std::optional<double> mainToFirstFrame;   // seconds, from main()
    double peakResidentMiB = 0;
};

void printTable(const Figures& figures);
