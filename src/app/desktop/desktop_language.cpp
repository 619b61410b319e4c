// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/desktop_language.h"

#include <algorithm>
#include <ranges>
#include <string_view>

namespace {
// "es_ES.UTF-8@euro" is "es", "C.UTF-8" is "C".
std::string_view languageOf(std::string_view entry) { return entry.substr(0, entry.find_first_of("_.@")); }

bool isCLocale(std::string_view entry) {
    const std::string_view language = languageOf(entry);
    return language == "C" || language == "POSIX";
}

// The desktop's languages in order of preference. LANGUAGE counts only where
// the locale, the first of the others that is set, is not C: none set is C.
std::vector<std::string_view> preferences(const DesktopLocale& desktop) {
    std::vector<std::string_view> locales{desktop.lcAll, desktop.lcMessages, desktop.lang};
    std::erase_if(locales, [](std::string_view value) { return value.empty(); });
    std::vector<std::string_view> entries;
    if (!locales.empty() && !isCLocale(locales.front()))
        for (const auto item : std::views::split(std::string_view(desktop.language), ':'))
            entries.emplace_back(item.begin(), item.end());
    entries.insert(entries.end(), locales.begin(), locales.end());
    return entries;
}
}  // namespace

std::string languageToSpeak(const DesktopLocale& desktop, const std::vector<std::string>& translated) {
    for (const std::string_view entry : preferences(desktop)) {
        if (entry.empty()) continue;
        if (isCLocale(entry)) break;
        const std::string_view language = languageOf(entry);
        if (language == "en" || std::ranges::find(translated, language) != translated.end())
            return std::string(language);
    }
    return "en";
}
