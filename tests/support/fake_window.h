// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "interface/window.h"

// The window as the game sees it, starting from the layout table's texts,
// visibility and places, recording what the game does to it.
class FakeWindow : public Window {
public:
    struct ControlState {
        std::string text;
        bool visible = true;
        double left = 0, top = 0;
        int moves = 0;
    };

    FakeWindow();

    std::string text(Control c) const override { return at(c).text; }
    void setText(Control c, const std::string& text) override;
    bool isVisible(Control c) const override { return at(c).visible; }
    void setVisible(Control c, bool visible) override { at(c).visible = visible; }
    void move(Control c, double left, double top) override;
    void setFocus(Control c) override { focus = c; }
    bool timerEnabled() const override { return timer; }
    void setTimerEnabled(bool enabled) override { timer = enabled; }
    void setKeyPreview(bool on) override { keyPreview = on; }
    void show() override { shown = true; }
    void showAndActivate() override {
        shown = true;
        ++activations;
    }

    void blueChangedHands() override {}
    void showControls() override { ++controlsShown; }

    ControlState& at(Control c) { return controls[static_cast<std::size_t>(c)]; }
    const ControlState& at(Control c) const { return controls[static_cast<std::size_t>(c)]; }

    std::array<ControlState, controlCount> controls;
    Control focus = Control::playerSprite;
    bool timer = true;
    bool keyPreview = false;
    std::vector<std::string> announcements;  // every text put in the announcer box, in order
    bool shown = false;
    int activations = 0;    // times raised and activated
    int controlsShown = 0;  // times the controls page was asked for
};
