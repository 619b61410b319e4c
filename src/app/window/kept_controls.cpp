// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/kept_controls.h"

#include <string>

#include "app/window/game_window.h"
#include "files/controls_file.h"
#include "interface/platform.h"

void keepControls(GameWindow& window, Platform& platform) {
    // A missing or unreadable file gives the empty string to readControls, and the window takes
    // the places it returns before any key is routed.
    window.setKeyPlaces(readControls(platform.readFile(controlsFileName).value_or("")));
    // The handler holds a reference to platform, which must outlive the window. A failed write is
    // only reported; the window keeps the new places.
    window.keyPlacesChosen = [&platform](const KeyPlaces& places) {
        if (!platform.writeFile(controlsFileName, controlsText(places)))
            platform.report("fronton: the keys were not saved: cannot write the file \"" +
                            std::string(controlsFileName) + "\" in the game folder");
    };
}
