// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/window_forward.h"

// The guest's window as the replica draws on it: all it shows, but not its
// tick timer, since the host's ticks arrive with the host's entries, nor the
// key preview, which the guest's own game keeps.
class ReplicaScreen final : public WindowForward {
public:
    explicit ReplicaScreen(Window& window) : WindowForward(window) {}

    bool timerEnabled() const override { return timer_; }
    void setTimerEnabled(bool enabled) override { timer_ = enabled; }
    void setKeyPreview(bool) override {}
    // The guest's own pages are its own game's.
    void showControls() override {}
    void showJoinPage() override {}

private:
    bool timer_ = false;
};
