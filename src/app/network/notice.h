// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <string>

#include "interface/window.h"

// The network game's own words, in the announcer's box: for the time the
// announcer shows a call, or until hidden.
class Notice {
public:
    explicit Notice(Window& screen);
    void show(const std::string& text);
    void showUntilHidden(const std::string& text);
    void hide();

private:
    Window& screen_;
    QTimer timer_;
};
