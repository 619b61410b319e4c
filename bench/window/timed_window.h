// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/window_forward.h"
#include "tick_log.h"

// The real window as the game sees it, with the bench listening in: every call
// goes through unchanged, and the ones that mark the end of a pause or the
// announcer box are noted in the log.
class TimedWindow final : public WindowForward {
public:
    TimedWindow(Window& real, TickLog& log) : WindowForward(real), log_(log) {}

    void setVisible(Control c, bool visible) override;

private:
    TickLog& log_;
};
