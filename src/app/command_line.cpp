// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/translations.h"
#include "rules/layout.h"

namespace {
// Writes the problem and a hint to stderr, then exits with status 2; never returns.
[[noreturn]] void refuse(const QString& problem) {
    std::fprintf(stderr, "fronton: %s\n%s\n", qPrintable(problem),
                 qPrintable(QCoreApplication::translate("CommandLine", "Try 'fronton --help'.")));
    std::exit(2);
}
}  // namespace

CommandLine readCommandLine(int argc, char** argv) {
    // A QCoreApplication must exist for arguments() and translate(). This one lasts only for the
    // parse.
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
    // The returned option isn't kept, so the check below uses its name.
    parser.addVersionOption();
    // For the launcher, which gives the announcer the window's language.
    QCommandLineOption printLanguage(QStringLiteral("print-language"));
    printLanguage.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(printLanguage);
    // For the end-to-end tests and tools/screenshot, which find the window by its title.
    QCommandLineOption printWindowTitle(QStringLiteral("print-window-title"));
    printWindowTitle.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(printWindowTitle);
    // Unknown options fail the parse and are refused with Qt's own error text.
    if (!parser.parse(QCoreApplication::arguments())) refuse(parser.errorText());
    // showHelp(0) and showVersion() print and exit. Each check below therefore runs only when the
    // options before it are absent.
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    // Both print options exit with 0 before positional arguments are checked.
    if (parser.isSet(printLanguage)) {
        std::printf("%s\n", gameLanguage().c_str());
        std::exit(0);
    }
    if (parser.isSet(printWindowTitle)) {
        std::printf("%s\n", std::string(layout::title).c_str());
        std::exit(0);
    }
    // Any positional argument is refused; only the first one is named.
    if (!parser.positionalArguments().isEmpty())
        refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                   .arg(parser.positionalArguments().first()));
    // Only fullScreen is left to report once every exiting option is past.
    return {.fullScreen = parser.isSet(fullScreen)};
}
