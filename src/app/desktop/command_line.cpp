// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop/translations.h"
#include "constants/layout.h"
#include "net/join_address.h"
#include "net/packets.h"

namespace {
// Writes the problem and a hint to stderr, then exits with status 2.
[[noreturn]] void refuse(const QString& problem) {
    std::fprintf(stderr, "fronton: %s\n%s\n", qPrintable(problem),
                 qPrintable(QCoreApplication::translate("CommandLine", "Try 'fronton --help'.")));
    std::exit(2);
}

// An option for the game's own scripts, not for players.
QCommandLineOption hiddenOption(const char* name) {
    // The option takes no value and doesn't appear in --help.
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// QCommandLineParser has no option whose value may be left out: a bare
// --host becomes --host=PORT with the default port.
QStringList withHostPort(QStringList arguments) {
    // Only the exact word "--host" is rewritten, so "--host=8000" passes through untouched. A port
    // must therefore be joined with "=": in "--host 8000" the "8000" stays a positional argument
    // and is refused.
    for (QString& argument : arguments)
        if (argument == QStringLiteral("--host")) argument += QStringLiteral("=%1").arg(packet::defaultPort);
    return arguments;
}

[[noreturn]] void refusePort(const QString& text) {
    // Every bad port on the command line is reported through this one message.
    refuse(QCoreApplication::translate("CommandLine", "'%1' is no port number").arg(text));
}

// The port to wait on; 0 lets the system pick a free one.
std::uint16_t hostPortOf(const QString& text) {
    // Text that isn't an unsigned number fails toUInt, and so does empty text. "8080" gives 8080,
    // while "70000" is refused. 0 passes, so the system can pick a port.
    bool number = false;
    const uint port = text.toUInt(&number);
    if (!number || port > 65535) refusePort(text);
    return static_cast<std::uint16_t>(port);
}

// HOST or HOST:PORT.
CommandLine::Join joinOf(const QString& address) {
    // If the address can't be read, the text after the last colon is named as the bad port. With
    // no colon, lastIndexOf gives -1 and mid(0) names the whole address. The code is filled in by
    // the caller.
    const auto read = readJoinAddress(address.toStdString());
    if (!read) refusePort(address.mid(address.lastIndexOf(u':') + 1));
    return {read->host, read->port, {}};
}

[[noreturn]] void printAndExit(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::exit(0);
}

// The options that print an answer and exit, one a line as typed, for the
// launcher, which passes them straight to the game with no game folder.
[[noreturn]] void printAnsweringOptions(const std::vector<QCommandLineOption>& answering) {
    // A one-letter name gets one dash, others two, so help gives "-h" and "--help". The last
    // newline is cut because printAndExit adds one.
    std::string lines;
    for (const QCommandLineOption& option : answering)
        for (const QString& name : option.names())
            lines += (name.size() == 1 ? "-" : "--") + name.toStdString() + "\n";
    printAndExit(lines.substr(0, lines.size() - 1));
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
                                    "Escape pauses and resumes, End quits.") +
        u'\n' +
        QCoreApplication::translate(
            "CommandLine",
            "F2 in a timeout: a friend plays blue with the keys at W A S D's places (Z Q S D on a French "
            "keyboard), Left Shift throws up.") +
        u'\n' +
        QCoreApplication::translate(
            "Network", "F2 again in a timeout: wait for a friend on another computer, as --host does.") +
        u'\n' + QCoreApplication::translate("CommandLine", "F3 shows your match records, and hides them.") +
        u'\n' +
        QCoreApplication::translate("CommandLine",
                                    "F4 in a timeout shows each side's keys, and lets you change them.") +
        u'\n' +
        QCoreApplication::translate("Join", "F5 in a timeout: join a friend's game on another computer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help."));
    parser.addOption(help);
    // The list starts with help. Version and the three hidden options are appended in the order
    // they are added, which is the order print-answering-options prints them.
    std::vector<QCommandLineOption> answering{help};
    const QCommandLineOption fullScreen(
        QStringLiteral("fullscreen"),
        QCoreApplication::translate("CommandLine",
                                    "Starts in full screen; F11 switches back to the window."));
    parser.addOption(fullScreen);
    // The value is required by the parser. withHostPort supplies the default for a bare --host.
    const QCommandLineOption host(
        QStringLiteral("host"),
        QCoreApplication::translate(
            "CommandLine",
            "Waits for a friend on another computer to join, on the UDP port PORT "
            "(%1 when --host is given alone); prints where to join and the join code.")
            .arg(packet::defaultPort),
        QStringLiteral("PORT"));
    const QCommandLineOption join(
        QStringLiteral("join"),
        QCoreApplication::translate("CommandLine",
                                    "Joins a friend's game at HOST, on PORT if given; your arrow keys and "
                                    "Space play blue there."),
        QStringLiteral("HOST[:PORT]"));
    const QCommandLineOption code(
        QStringLiteral("code"),
        QCoreApplication::translate("CommandLine", "The join code for --join, instead of typing it."),
        QStringLiteral("CODE"));
    // --code is accepted without --join; it is read only when --join is set.
    parser.addOptions({host, join, code});
    // addVersionOption returns the -v/--version option, which is kept for the answering list.
    answering.push_back(parser.addVersionOption());
    // For the launcher, which gives the announcer the window's language.
    const QCommandLineOption printLanguage = hiddenOption("print-language");
    // For the end-to-end tests and tools/screenshot, which find the window by its title.
    const QCommandLineOption printWindowTitle = hiddenOption("print-window-title");
    const QCommandLineOption printAnswering = hiddenOption("print-answering-options");
    for (const QCommandLineOption& option : {printLanguage, printWindowTitle, printAnswering}) {
        parser.addOption(option);
        answering.push_back(option);
    }
    // Parses the rewritten list, not argv itself.
    if (!parser.parse(withHostPort(QCoreApplication::arguments()))) refuse(parser.errorText());
    // Each of these exits, so they are checked in order of precedence.
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    if (parser.isSet(printLanguage)) printAndExit(gameLanguage());
    if (parser.isSet(printWindowTitle)) printAndExit(std::string(layout::title));
    if (parser.isSet(printAnswering)) printAnsweringOptions(answering);
    if (!parser.positionalArguments().isEmpty())
        refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                   .arg(parser.positionalArguments().first()));
    CommandLine chosen{.fullScreen = parser.isSet(fullScreen)};
    // Checked after the exiting options, so --help still works when both are given.
    if (parser.isSet(host) && parser.isSet(join))
        refuse(QCoreApplication::translate("CommandLine", "--host and --join do not go together"));
    if (parser.isSet(host)) chosen.hostPort = hostPortOf(parser.value(host));
    if (parser.isSet(join)) {
        chosen.join = joinOf(parser.value(join));
        // Without --code the value is empty, and so is the join code.
        chosen.join->code = parser.value(code).toStdString();
    }
    return chosen;
}
