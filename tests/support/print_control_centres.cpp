// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes, for the scripted tests to source, where each control of the layout
// table stands, so that their clicks follow the table.

#include <cstdio>
#include <string>

#include "constants/layout.h"

int main() {
    std::printf(
        "# Written by the build from the layout table (tests/support/print_control_centres.cpp):\n"
        "# the pixel at the centre of each control, from the window's top left\n"
        "# corner, as \"LEFT TOP\".\n"
        "declare -grA control_centre=(\n");
    for (const auto& control : layout::controls) {
        const layout::Pixels place = layout::toPixels(control.place);
        std::printf("    [%s]=\"%d %d\"\n", std::string(control.name).c_str(), place.left + place.width / 2,
                    place.top + place.height / 2);
    }
    std::printf(")\n");
}
