#include <iostream>

#include "control/settings_fields.h"
#include "engine/form1.h"

// Each field passes through msg on its way into its box.
void Form1::readSettings() {
    const auto bytes = p.readFile(settingsFileName);
    if (!bytes) throw StartupFailure{};
    const auto fields = readSettingsFields(*bytes);
    if (!fields) throw StartupFailure{};
    for (std::size_t i = 0; i < settingsBoxes.size(); ++i) {
        m.msg = (*fields)[i];
        w.setText(settingsBoxes[i], m.msg);
    }
}

// Puts the default line in the file and the defaults in all five boxes. When
// even the default file cannot be written, the game still starts with the
// defaults.
void Form1::recoverSettings() {
    p.writeFile(settingsFileName, settingsLine(defaultSettings));
    for (std::size_t i = 0; i < settingsBoxes.size(); ++i) w.setText(settingsBoxes[i], defaultSettings[i]);
}

void Form1::writeSettings() {
    SettingsTexts texts;
    for (std::size_t i = 0; i < settingsBoxes.size(); ++i) texts[i] = w.text(settingsBoxes[i]);
    if (!p.writeFile(settingsFileName, settingsLine(texts)))
        std::cerr << "fronton: the settings were not saved: cannot write the file \"" << settingsFileName
                  << "\" in the game folder\n";
}
