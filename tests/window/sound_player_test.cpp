// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/desktop/qt_platform.h"
#include "app/desktop/sound_player.h"

namespace {

// Sets an environment variable for the length of a test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

void makeProgram(const QString& path, const QByteArray& script) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct PlayerCase {
    const char* name;
    QByteArray override;                  // FRONTON_PLAYER
    std::vector<QString> onPath;          // programs in the only PATH folder
    std::optional<QStringList> expected;  // program, then its arguments
};

TEST(SoundPlayer, IsChosenFromTheOverrideOrThePath) {
    const std::vector<PlayerCase> cases{
        {"override split at blanks",
         "logger  -t fronton",
         {"paplay"},
         QStringList{"logger", "-t", "fronton"}},
        {"blank override is none", "  ", {"aplay"}, QStringList{"aplay", "-q"}},
        {"PipeWire first", "", {"aplay", "paplay", "pw-play"}, QStringList{"pw-play"}},
        {"PulseAudio before ALSA", "", {"aplay", "paplay"}, QStringList{"paplay"}},
        {"ALSA quietly", "", {"aplay"}, QStringList{"aplay", "-q"}},
        {"none at all", "", {}, std::nullopt},
    };
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir bin;
        for (const QString& program : c.onPath) makeProgram(bin.filePath(program), "#!/bin/sh\n");
        const ScopedVariable path("PATH", bin.path().toLocal8Bit());
        const ScopedVariable player("FRONTON_PLAYER", c.override);
        const std::optional<SoundPlayer> chosen = findSoundPlayer();
        ASSERT_EQ(chosen.has_value(), c.expected.has_value());
        if (chosen) {
            EXPECT_EQ(QStringList{chosen->program} + chosen->arguments, *c.expected);
        }
    }
}

// Launches one cue through a recording stand-in player named by
// FRONTON_PLAYER (with `arguments` after it) from inside `folder`, and returns
// what the stand-in saw: its working directory and its arguments.
QByteArray launchThroughRecorder(const QTemporaryDir& folder, const QByteArray& arguments) {
    const QString recorder = folder.filePath("recorder");
    makeProgram(recorder, "#!/bin/sh\necho \"$PWD|$*\" > cue.log.part && mv cue.log.part cue.log\n");
    const ScopedVariable player("FRONTON_PLAYER", recorder.toLocal8Bit() + " " + arguments);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        QWidget window;
        QtPlatform platform(window);
        platform.launchCue("jaialai.wav");
    }
    const bool recorded = QTest::qWaitFor([&] { return QFile::exists(folder.filePath("cue.log")); }, 10000);
    QDir::setCurrent(previous);
    QFile log(folder.filePath("cue.log"));
    if (!recorded || !log.open(QIODevice::ReadOnly)) return "(the player never ran)";
    return log.readAll().trimmed();
}

// The player runs detached in the game's working directory, no shell between,
// with the wave file's bare name last.
TEST(SoundPlayer, RunsInTheWorkingDirectoryWithTheBareFileNameLast) {
    QTemporaryDir folder;
    EXPECT_EQ(launchThroughRecorder(folder, "--quiet 'x y'"),
              (QDir(folder.path()).canonicalPath() + "|--quiet 'x y' jaialai.wav").toLocal8Bit());
}

// Shell syntax in the override is only more words for the one program.
TEST(SoundPlayer, ShellSyntaxInTheOverrideRunsNothingElse) {
    QTemporaryDir folder;
    EXPECT_EQ(
        launchThroughRecorder(folder, "; touch semicolon && touch and $(touch substituted) `touch tick`"),
        (QDir(folder.path()).canonicalPath() +
         "|; touch semicolon && touch and $(touch substituted) `touch tick` jaialai.wav")
            .toLocal8Bit());
    for (const char* name : {"semicolon", "and", "substituted)", "substituted", "tick`", "tick"})
        EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name;
}

}  // namespace
