// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

// Wall and CPU time spent over some stretches of the run, in seconds.
struct Usage {
    double wall = 0, cpu = 0;

    // CPU time per second of wall time: 1 is one core kept busy.
    double load() const { return wall > 0 ? cpu / wall : 0; }
};

// What the bench learns while the game plays: when each tick starts, and from
// the calls the game makes on its window, when a pause ends and when the
// announcer box shows and hides. The time from one tick's start to the next is
// one tick interval, unless a pause ended between them: no tick starts inside
// a catch pause or the announcer's wait, so such a span is no interval.
class TickLog {
public:
    void tickStarted();
    void pauseEnded() { lastTick_.reset(); }
    void announcerShown();
    void announcerHidden();

    // Off, nothing is noted, and the next tick starts afresh.
    void setRecording(bool on);

    // Seconds between consecutive tick starts with no pause between.
    const std::vector<double>& intervals() const { return intervals_; }
    // The CPU spent over those intervals.
    const Usage& ticking() const { return ticking_; }
    // From showing the announcer box to hiding it, every time.
    const Usage& announcerWaits() const { return announcerWaits_; }
    int announcerWaitCount() const { return announcerWaitCount_; }

private:
    struct Stamp {
        double wall, cpu;
    };
    static Stamp now();
    static void add(Usage& usage, const Stamp& from, const Stamp& to);

    bool recording_ = false;
    std::optional<Stamp> lastTick_;
    std::optional<Stamp> announcerShownAt_;
    std::vector<double> intervals_;
    Usage ticking_;
    Usage announcerWaits_;
    int announcerWaitCount_ = 0;
};
