// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdlib>
#include <vector>

#include "app/desktop/desktop_language.h"

namespace {
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The languages of the translation files built in: fronton_es.qm is "es".
// Names are matched by their ends, not by QDir's wildcards: those compile a
// regular expression, which brings in half a megabyte of PCRE2 for good.
std::vector<std::string> translatedLanguages() {
    std::vector<std::string> languages;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString& file : folder.entryList(QDir::Files))
        if (file.startsWith(QLatin1StringView("fronton_"), Qt::CaseInsensitive) &&
            file.endsWith(QLatin1StringView(".qm"), Qt::CaseInsensitive))
            languages.push_back(QFileInfo(file).completeBaseName().section(u'_', 1, -1).toStdString());
    return languages;
}
}  // namespace

std::string gameLanguage() {
    const DesktopLocale desktop{environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"),
                                environment("LANG")};
    return languageToSpeak(desktop, translatedLanguages());
}

Translations::Translations() {
    const QString language = QString::fromStdString(gameLanguage());
    if (language == QStringLiteral("en")) return;
    if (game_.load(QStringLiteral(":/i18n/fronton_") + language)) QCoreApplication::installTranslator(&game_);
    if (qt_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}
