// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/settings_boxes.h"

SettingsTexts settingsBoxTexts(const Window& window) {
    SettingsTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = window.text(settingsTable[i].box);
    return texts;
}
