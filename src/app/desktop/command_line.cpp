// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/desktop/translations.h"
#include "rules/layout.h"

namespace {
[[noreturn]] void refuse(const QString& problem) {
    std::fprintf(stderr, "fronton: %s\n%s\n", qPrintable(problem),
                 qPrintable(QCoreApplication::translate("CommandLine", "Try 'fronton --help'.")));
    std::exit(2);
}

// An option for the game's own scripts, not for players.
QCommandLineOption hiddenOption(const char* name) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

[[noreturn]] void printAndExit(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::exit(0);
}
}  // namespace

CommandLine readCommandLine(int argc, char** argv) {
    const QCoreApplication reader(argc, argv);
    const Translations translations;
    QCommandLineParser parser;
    // "-platform" reads as one unknown option, not as eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Jai-alai against the computer. Arrow keys move, Space throws up, "
                                    "Escape pauses and resumes, End quits."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help."));
    parser.addOption(help);
    const QCommandLineOption fullScreen(
        QStringLiteral("fullscreen"),
        QCoreApplication::translate("CommandLine",
                                    "Starts in full screen; F11 switches back to the window."));
    parser.addOption(fullScreen);
    parser.addVersionOption();
    // For the launcher, which gives the announcer the window's language.
    const QCommandLineOption printLanguage = hiddenOption("print-language");
    parser.addOption(printLanguage);
    // For the end-to-end tests and tools/screenshot, which find the window by its title.
    const QCommandLineOption printWindowTitle = hiddenOption("print-window-title");
    parser.addOption(printWindowTitle);
    if (!parser.parse(QCoreApplication::arguments())) refuse(parser.errorText());
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    if (parser.isSet(printLanguage)) printAndExit(gameLanguage());
    if (parser.isSet(printWindowTitle)) printAndExit(std::string(layout::title));
    if (!parser.positionalArguments().isEmpty())
        refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                   .arg(parser.positionalArguments().first()));
    return {.fullScreen = parser.isSet(fullScreen)};
}
