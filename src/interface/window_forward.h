// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "interface/window.h"

// A window that passes every call on to another: the recorder, the replica
// and the guest's screens stand between a game and a window this way, each
// overriding only the calls it answers or keeps itself.
class WindowForward : public Window {
public:
    explicit WindowForward(Window& target) : target_(target) {}

    std::string text(Control c) const override { return target_.text(c); }
    void setText(Control c, const std::string& text) override { target_.setText(c, text); }
    bool isVisible(Control c) const override { return target_.isVisible(c); }
    void setVisible(Control c, bool visible) override { target_.setVisible(c, visible); }
    void move(Control c, double left, double top) override { target_.move(c, left, top); }
    void setFocus(Control c) override { target_.setFocus(c); }
    bool timerEnabled() const override { return target_.timerEnabled(); }
    void setTimerEnabled(bool enabled) override { target_.setTimerEnabled(enabled); }
    void setKeyPreview(bool on) override { target_.setKeyPreview(on); }
    void show() override { target_.show(); }
    void showAndActivate() override { target_.showAndActivate(); }
    void blueChangedHands() override { target_.blueChangedHands(); }
    void showControls() override { target_.showControls(); }
    void showJoinPage() override { target_.showJoinPage(); }

protected:
    Window& target_;  // where the calls go on to
};
