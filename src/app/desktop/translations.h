// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>
#include <string>

// The language the game speaks on this desktop, "en" or one it has a
// translation of: the one language of the window, its pictures, its prompts,
// Qt's own buttons and the announcer's voice (the launcher asks for it).
std::string gameLanguage();

// The game's own texts and Qt's (the quit prompt's buttons, the help's
// headings) in the game's language, while this lives in a running
// application. English is the texts as written.
class Translations {
public:
    Translations();

private:
    QTranslator game_;
    QTranslator qt_;
};
