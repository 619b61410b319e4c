// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_window.h"

#include "constants/layout.h"

// Every control starts with the layout table's text, visibility and place.
FakeWindow::FakeWindow() {
    for (const auto& entry : layout::controls) {
        auto& control = at(entry.control);
        control.text = entry.text;
        control.visible = entry.visibleAtStart;
        const auto start = layout::logicalPosition(entry.place);
        control.left = start.left, control.top = start.top;
    }
}

void FakeWindow::move(Control c, double left, double top) {
    auto& control = at(c);
    control.left = left;
    control.top = top;
    ++control.moves;
}

void FakeWindow::setText(Control c, const std::string& text) {
    at(c).text = text;
    if (c == Control::announcerBox) announcements.push_back(text);
}
