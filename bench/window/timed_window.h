// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/window.h"
#include "tick_log.h"

// The real window as the game sees it, with the bench listening in: every call
// goes through unchanged, and the ones that mark the end of a pause or the
// announcer box are noted in the log.
class TimedWindow final : public Window {
public:
    TimedWindow(Window& real, TickLog& log) : real_(real), log_(log) {}

    std::string text(Control c) const override { return real_.text(c); }
    void setText(Control c, const std::string& text) override { real_.setText(c, text); }
    bool isVisible(Control c) const override { return real_.isVisible(c); }
    void setVisible(Control c, bool visible) override;
    void move(Control c, double left, double top) override { real_.move(c, left, top); }
    void setFocus(Control c) override { real_.setFocus(c); }
    bool timerEnabled() const override { return real_.timerEnabled(); }
    void setTimerEnabled(bool enabled) override { real_.setTimerEnabled(enabled); }
    void setKeyPreview(bool on) override { real_.setKeyPreview(on); }
    void show() override { real_.show(); }
    void showAndActivate() override { real_.showAndActivate(); }
    void blueChangedHands() override { real_.blueChangedHands(); }
    void showControls() override { real_.showControls(); }

private:
    Window& real_;
    TickLog& log_;
};
