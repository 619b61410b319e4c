// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/window.h"

// The guest's window as the replica draws on it: all it shows, but not its
// tick timer, since the host's ticks arrive with the host's entries, nor the
// key preview, which the guest's own game keeps.
class ReplicaScreen final : public Window {
public:
    explicit ReplicaScreen(Window& window) : w_(window) {}

    std::string text(Control c) const override { return w_.text(c); }
    void setText(Control c, const std::string& text) override { w_.setText(c, text); }
    bool isVisible(Control c) const override { return w_.isVisible(c); }
    void setVisible(Control c, bool visible) override { w_.setVisible(c, visible); }
    void move(Control c, double left, double top) override { w_.move(c, left, top); }
    void setFocus(Control c) override { w_.setFocus(c); }
    bool timerEnabled() const override { return timer_; }
    void setTimerEnabled(bool enabled) override { timer_ = enabled; }
    void setKeyPreview(bool) override {}
    void show() override { w_.show(); }
    void showAndActivate() override { w_.showAndActivate(); }
    void blueChangedHands() override { w_.blueChangedHands(); }
    void showControls() override {}

private:
    Window& w_;
    bool timer_ = false;
};
