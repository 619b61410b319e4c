#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations() {
    // Qt reads the language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG. As
    // with gettext, the C locale means no translation, whatever LANGUAGE says.
    const QLocale desktop;
    if (desktop.language() == QLocale::C) return;
    if (game_.load(desktop, QStringLiteral("fronton"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&game_);
    if (qt_.load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}
