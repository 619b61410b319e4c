// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/number_text.h"
#include "files/settings_boxes.h"
#include "files/settings_fields.h"
#include "game/game.h"

bool Game::readSettings() {
    const auto bytes = p.readFile(settingsFileName);
    if (!bytes) return false;
    const auto fields = readSettingsFields(*bytes);
    if (!fields) return false;
    for (std::size_t i = 0; i < fields->size(); ++i) w.setText(settingsTable[i].box, (*fields)[i]);
    return true;
}

// Puts the default line in the file and the defaults in all five boxes. When
// even the default file cannot be written (a folder at its name, a read-only
// game folder), the game still plays with the defaults, and says so once.
void Game::recoverSettings() {
    if (!p.writeFile(settingsFileName, settingsLine(defaultSettings)))
        p.report("fronton: the settings cannot be saved: cannot write the file \"" +
                 std::string(settingsFileName) + "\" in the game folder; playing with the default settings");
    for (std::size_t i = 0; i < defaultSettings.size(); ++i)
        w.setText(settingsTable[i].box, defaultSettings[i]);
}

// A speed box that holds no number is written as the speed in force, so that
// the next start does not take the file as unreadable and reset every setting.
void Game::writeSettings() {
    auto texts = settingsBoxTexts(w);
    for (const auto& box : speedBoxes()) {
        auto& text = texts[settingField(box.box)];
        if (!parseNumber(text)) text = plainNumber(box.speed);
    }
    if (!p.writeFile(settingsFileName, settingsLine(texts)))
        p.report("fronton: the settings were not saved: cannot write the file \"" +
                 std::string(settingsFileName) + "\" in the game folder");
}
