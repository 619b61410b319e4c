// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tick_log.h"

#include <chrono>

#include "process_usage.h"

// The game's own clock: steady, in seconds.
TickLog::Stamp TickLog::now() {
    // The steady clock's epoch is unspecified, but only differences between stamps are used, so it
    // does not matter.
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double>(sinceEpoch).count(), cpuSeconds()};
}

// Adds both the wall and CPU differences. from must come before to.
void TickLog::add(Usage& usage, const Stamp& from, const Stamp& to) {
    usage.wall += to.wall - from.wall;
    usage.cpu += to.cpu - from.cpu;
}

void TickLog::tickStarted() {
    if (!recording_) return;
    const Stamp started = now();
    // The first tick after recording starts, or after a pause, has no earlier stamp, so it only
    // sets one.
    if (lastTick_) {
        intervals_.push_back(started.wall - lastTick_->wall);
        add(ticking_, *lastTick_, started);
    }
    lastTick_ = started;
}

void TickLog::announcerShown() {
    if (recording_) announcerShownAt_ = now();
}

void TickLog::announcerHidden() {
    // A hide with no recorded show is ignored. So is a box that was shown while recording was off.
    if (!announcerShownAt_) return;
    add(announcerWaits_, *announcerShownAt_, now());
    ++announcerWaitCount_;
    announcerShownAt_.reset();
}

// Clearing both stamps on every switch keeps any span from crossing a change of recording.
void TickLog::setRecording(bool on) {
    recording_ = on;
    lastTick_.reset();
    announcerShownAt_.reset();
}
