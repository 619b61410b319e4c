// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The desktop's language settings as the environment holds them; an empty
// value counts as unset.
struct DesktopLocale {
    std::string language;    // LANGUAGE: a list of languages, by preference, split by ':'
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};

// The language the game speaks on this desktop: the first on the desktop's
// list (LANGUAGE, unless the locale is C, then LC_ALL, LC_MESSAGES and LANG)
// that is English or one of the translated languages, with any territory,
// codeset or modifier set aside ("pt_BR.UTF-8@euro" is "pt"). The C and POSIX
// locales mean English, as does a list with nothing the game speaks.
// `translated` holds language codes such as "es"; the result is "en" or one
// of them.
std::string languageToSpeak(const DesktopLocale& desktop, const std::vector<std::string>& translated);
