// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/notice.h"

namespace {
// Eight seconds of display for show.
constexpr int shownMilliseconds = 8000;
}

Notice::Notice(Window& screen) : screen_(screen) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { hide(); });
}

void Notice::show(const std::string& text) {
    showUntilHidden(text);
    timer_.start(shownMilliseconds);
}

// Stopping the timer first keeps an earlier show's timeout from hiding this new text; show starts
// it again afterwards.
void Notice::showUntilHidden(const std::string& text) {
    timer_.stop();
    screen_.setText(Control::announcerBox, text);
    screen_.setVisible(Control::announcerBox, true);
}

// Stopping the timer here keeps a pending timeout from firing after an early hide.
void Notice::hide() {
    timer_.stop();
    screen_.setVisible(Control::announcerBox, false);
}
