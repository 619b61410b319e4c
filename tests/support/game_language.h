// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <sstream>
#include <string>
#include <vector>

// Every language the game speaks, "en" first: the build names one for each
// translation file.
inline std::vector<std::string> gameLanguages() {
    std::vector<std::string> languages;
    std::istringstream codes(FRONTON_LANGUAGES);
    for (std::string code; std::getline(codes, code, ',');) languages.push_back(code);
    return languages;
}

// The languages the game has a translation of: every one but English.
inline std::vector<std::string> translatedLanguages() {
    std::vector<std::string> languages = gameLanguages();
    languages.erase(languages.begin());
    return languages;
}

// The game's own translation of one language, installed while this lives;
// "en" is the texts as written.
class GameLanguage {
public:
    explicit GameLanguage(const QString& code) {
        if (code == QStringLiteral("en")) return;
        loaded_ = translator_.load(QStringLiteral(":/i18n/fronton_") + code);
        QCoreApplication::installTranslator(&translator_);
    }
    GameLanguage(const GameLanguage&) = delete;
    GameLanguage& operator=(const GameLanguage&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = true;
};
