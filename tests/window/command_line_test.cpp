// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QProcess>

namespace {

// One run of the game binary: its arguments, the expected exit code, and a piece of text the run
// must print.
struct Invocation {
    QStringList arguments;
    int status;
    QString says;  // on standard output for 0, on standard error otherwise
};

// Each --help entry checks a different line of the same help text. Unknown options, bad ports,
// stray arguments and even -platform end with status 2.
TEST(CommandLine, HelpAndVersionAnswerAndAnythingElseIsRefused) {
    const std::vector<Invocation> invocations{
        {{"--version"}, 0, "fronton 1.1.0"},
        {{"--help"}, 0, "--version"},
        {{"--help"}, 0, "--fullscreen"},
        {{"--help"}, 0, "F3 shows your match records"},
        {{"--help"}, 0, "F5 in a timeout: join a friend's game"},
        {{"--join", "host:0"}, 2, "'0' is no port number"},
        {{"--host=70000"}, 2, "'70000' is no port number"},
        {{"-h"}, 0, "Usage:"},
        {{"--bogus"}, 2, "bogus"},
        {{"-platform", "offscreen"}, 2, "platform"},
        {{"settings"}, 2, "unexpected argument 'settings'"},
    };
    // Each case starts a fresh process with up to 30 seconds to finish. NormalExit rules out a
    // crash. The text is searched for, not compared whole, in standard output for status 0 and
    // standard error otherwise.
    for (const Invocation& invocation : invocations) {
        SCOPED_TRACE(invocation.arguments.join(' ').toStdString());
        QProcess game;
        game.start(QStringLiteral(FRONTON_BINARY), invocation.arguments);
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), invocation.status);
        const QString said =
            invocation.status == 0 ? game.readAllStandardOutput() : game.readAllStandardError();
        EXPECT_TRUE(said.contains(invocation.says)) << said.toStdString();
    }
}

}  // namespace
