// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <tuple>

#include "app/desktop/qt_platform.h"
#include "files/controls_file.h"
#include "files/records_file.h"

namespace {

// Each test runs in a fresh working directory of its own.
class DesktopPlatform : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir folder;
    QString previous;
    QWidget window;
    QtPlatform platform{window};
};

TEST_F(DesktopPlatform, PumpSleepsUntilTheDeadlineAndHandlesEventsMeanwhile) {
    bool handled = false;
    QTimer::singleShot(50, [&] { handled = true; });
    const double deadline = platform.clock() + 0.3;
    int pumps = 0;
    while (platform.clock() < deadline) {
        platform.pumpEvents(deadline);
        ++pumps;
    }
    EXPECT_TRUE(handled);
    // A pump naps until an event or the deadline: a spinning one would run thousands of times.
    EXPECT_LE(pumps, 20);
}

TEST_F(DesktopPlatform, PumpPastItsDeadlineHandlesWhatIsPendingAndReturns) {
    bool handled = false;
    QMetaObject::invokeMethod(
        &window, [&] { handled = true; }, Qt::QueuedConnection);
    platform.pumpEvents(platform.clock() - 1);
    EXPECT_TRUE(handled);
}

TEST_F(DesktopPlatform, DrawsAreInTheUnitInterval) {
    platform.randomize();
    double lowest = 1, highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = platform.rnd();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_GE(lowest, 0.0);
    EXPECT_LT(lowest, 0.01);
    EXPECT_LT(highest, 1.0);
    EXPECT_GT(highest, 0.99);
}

TEST_F(DesktopPlatform, FilesKeepTheirExactBytes) {
    const std::string line = "Y,150,10,100,N\r\n";
    ASSERT_TRUE(platform.writeFile("settings", line));
    EXPECT_EQ(platform.readFile("settings"), line);
    QFile file(folder.filePath("settings"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), line);
    EXPECT_EQ(platform.readFile("absent"), std::nullopt);
}

TEST_F(DesktopPlatform, AFileThatCannotBeWrittenIsReportedNotThrown) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("settings"));
    EXPECT_FALSE(platform.writeFile("settings", "Y,150,10,100,N\r\n"));
}

// The names in the folder: a write that left a temporary file behind shows here.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What kind of thing stands at a path, the link itself if it is one.
mode_t kindAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Permissions do not stop root: a check that needs them runs as nobody.
void becomeNobodyIfRoot() {
    if (::geteuid() != 0) return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
}

// Runs `holds` in a child process as nobody, which must end it with status 0
// within seconds: a read that waits for ever fails here instead of hanging.
void expectInChild(const std::function<bool()>& holds) {
    EXPECT_EXIT(
        {
            becomeNobodyIfRoot();
            ::alarm(10);
            std::_Exit(holds() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A file anyone may write, as nobody must in the child.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                        QFileDevice::WriteOther);
}

// The folder open to anyone, as nobody must write there in the child.
void openToAnyone(const QString& folder) {
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther));
}

// The three files the game keeps in its folder, which go through the same
// checks: the bytes a test finds there, those it writes, and the longest
// file that must still be read whole.
struct GameFile {
    const char* name;
    std::size_t mostBytes;
    QByteArray old, line, longest;
};

void PrintTo(const GameFile& file, std::ostream* out) { *out << file.name; }

// "settings" as "Settings", for the names of the tests.
std::string titled(const char* name) {
    std::string title = name;
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

const std::string defaultLine = "Y,150,10,100,N\r\n";
const QByteArray recordsLine = "2026-05-01T14:03:07+02:00,computer,person,Y,150,10,100,21,17,312,14\n";

const GameFile settingsFile{"settings", Platform::mostFileBytes, "N,200,20,150,N\r\n",
                            QByteArray::fromStdString(defaultLine),
                            // right at the bound: 4096 bytes
                            QByteArray::fromStdString(defaultLine).repeated(256)};
const GameFile recordsFile{"records", mostRecordsBytes,
                           "2026-04-30T21:15:42+02:00,person,computer,N,200,20,150,21,9,187,8\n", recordsLine,
                           // room for the thousand lines the game keeps
                           recordsLine.repeated(1000)};
const QByteArray controlsLines = QByteArray::fromStdString(controlsText(defaultKeyPlaces));
const GameFile controlsFile{"controls", Platform::mostFileBytes, "blue left 52 90\n", controlsLines,
                            // right at the bound: 4096 bytes, the last line cut short
                            controlsLines.repeated(20).left(Platform::mostFileBytes)};

// What a test puts at a file's name, and what reading, asking whether there
// is nothing at the name, and writing must then answer.
struct PathKind {
    const char* name;
    std::function<void(const QDir& folder, const GameFile& file)> make;
    bool readable, nothing, writable;
    QStringList besides;  // the names in the folder besides the file's, after the write
};

void PrintTo(const PathKind& kind, std::ostream* out) { *out << kind.name; }

const PathKind pathKinds[] = {
    {"Nothing", [](const QDir&, const GameFile&) {}, false, true, true, {}},
    {"Folder", [](const QDir& d, const GameFile& f) { d.mkdir(f.name); }, false, false, false, {}},
    {"FolderWithAFile",
     [](const QDir& d, const GameFile& f) {
         d.mkdir(f.name);
         writeBytes(d.filePath(f.name) + "/kept", "kept");
     },
     false,
     false,
     false,
     {}},
    {"Fifo",
     [](const QDir& d, const GameFile& f) { ::mkfifo(QFile::encodeName(d.filePath(f.name)), 0666); },
     false,
     false,
     false,
     {}},
    {"NoPermission",
     [](const QDir& d, const GameFile& f) {
         writeBytes(d.filePath(f.name), f.old);
         QFile::setPermissions(d.filePath(f.name), {});
     },
     false,
     false,
     false,
     {}},
    {"ReadOnly",
     [](const QDir& d, const GameFile& f) {
         writeBytes(d.filePath(f.name), f.old);
         QFile::setPermissions(d.filePath(f.name), QFileDevice::ReadOwner | QFileDevice::ReadOther);
     },
     true,
     false,
     false,
     {}},
    {"DanglingLink",
     [](const QDir& d, const GameFile& f) { QFile::link("target", d.filePath(f.name)); },
     false,
     false,
     true,
     {"target"}},
    {"LinkLoop",
     [](const QDir& d, const GameFile& f) { QFile::link(f.name, d.filePath(f.name)); },
     false,
     false,
     false,
     {}},
    {"LinkToAFile",
     [](const QDir& d, const GameFile& f) {
         writeBytes(d.filePath("target"), f.old);
         QFile::link("target", d.filePath(f.name));
     },
     true,
     false,
     true,
     {"target"}},
    {"AsLongAsItMayBe",
     [](const QDir& d, const GameFile& f) { writeBytes(d.filePath(f.name), f.longest); },
     true,
     false,
     true,
     {}},
    {"LongerThanTheBound",
     [](const QDir& d, const GameFile& f) {
         writeBytes(d.filePath(f.name), QByteArray(static_cast<qsizetype>(f.mostBytes) + 1, 'x'));
     },
     false,
     false,
     true,
     {}},
};

class FileAtItsName : public DesktopPlatform,
                      public ::testing::WithParamInterface<std::tuple<PathKind, GameFile>> {};

// Whatever stands at a file's name, reading gives nothing unless it is a
// small regular file, and never waits; only nothing at all is nothing, so
// that a file that cannot be read is not lost by writing it anew; writing
// replaces only a regular file or nothing, leaves no temporary file, and
// never removes a folder.
TEST_P(FileAtItsName, IsReadOnlyAsASmallRegularFileAndReplacedOnlyAsOne) {
    const PathKind& kind = std::get<0>(GetParam());
    const GameFile& file = std::get<1>(GetParam());
    openToAnyone(folder.path());
    const QString path = folder.filePath(file.name);
    kind.make(QDir(folder.path()), file);
    const QFileInfo before(path);
    const bool wasFolder = before.isDir(), wasLink = before.isSymLink();
    const qint64 sizeBefore = before.size();
    expectInChild([&] { return platform.readFile(file.name, file.mostBytes).has_value() == kind.readable; });
    expectInChild([&] { return platform.nothingAt(file.name) == kind.nothing; });
    expectInChild([&] { return platform.writeFile(file.name, file.line.toStdString()) == kind.writable; });
    EXPECT_EQ(namesIn(folder.path()), QStringList{file.name} + kind.besides);
    const QFileInfo after(path);
    if (kind.writable) {
        EXPECT_EQ(platform.readFile((after.isSymLink() ? after.symLinkTarget() : path).toStdString(),
                                    file.mostBytes),
                  file.line.toStdString());
    } else {
        EXPECT_EQ(after.isDir(), wasFolder);
        EXPECT_EQ(after.isSymLink(), wasLink);
        EXPECT_EQ(after.size(), sizeBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileAtItsName,
                         ::testing::Combine(::testing::ValuesIn(pathKinds),
                                            ::testing::Values(settingsFile, recordsFile, controlsFile)),
                         [](const auto& row) {
                             return titled(std::get<1>(row.param).name) + std::get<0>(row.param).name;
                         });

class GameFiles : public DesktopPlatform, public ::testing::WithParamInterface<GameFile> {};

// A file-size limit cuts the write short: the old file stays byte for byte,
// with nothing left beside it, and the program goes on to say so.
TEST_P(GameFiles, AWriteCutShortLeavesTheOldFileWhole) {
    const GameFile& file = GetParam();
    ASSERT_TRUE(platform.writeFile(file.name, file.old.toStdString()));
    EXPECT_EXIT(
        {
            rlimit eightBytes{};
            eightBytes.rlim_cur = eightBytes.rlim_max = 8;
            ::setrlimit(RLIMIT_FSIZE, &eightBytes);
            std::_Exit(platform.writeFile(file.name, file.line.toStdString()) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(platform.readFile(file.name, file.mostBytes), file.old.toStdString());
    EXPECT_EQ(namesIn(folder.path()), QStringList{file.name});
}

// In a folder the player cannot write, a file the player can write is
// written in place; one the player cannot write, or none, is not written.
struct FolderCase {
    const char* name;
    std::optional<QFileDevice::Permissions> file;  // none: no file at the name
    bool written;
};

TEST_P(GameFiles, InAReadOnlyFolderOnlyAWritableFileIsWrittenInPlace) {
    const GameFile& file = GetParam();
    const QString path = folder.filePath(file.name);
    const auto anyone =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    for (const FolderCase& c :
         {FolderCase{"WritableFile", anyone, true}, FolderCase{"ReadOnlyFile", readOnly, false},
          FolderCase{"NoFile", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        QDir(folder.path()).remove(file.name);
        if (c.file) {
            writeBytes(path, file.old);
            QFile::setPermissions(path, *c.file);
        }
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                             QFileDevice::ReadOther | QFileDevice::ExeOther));
        expectInChild([&] { return platform.writeFile(file.name, file.line.toStdString()) == c.written; });
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(namesIn(folder.path()), c.file ? QStringList{file.name} : QStringList{});
        if (c.file) {
            EXPECT_EQ(platform.readFile(file.name, file.mostBytes),
                      (c.written ? file.line : file.old).toStdString());
        }
    }
}

// Root may write a FIFO or a device, so the check of what stands at the name
// must hold on its own, with no permission check to stand behind it.
TEST_P(GameFiles, AFifoOrADeviceIsNeverWrittenWhoeverRunsTheGame) {
    const GameFile& file = GetParam();
    const QString path = folder.filePath(file.name);
    const auto expectLeftAlone = [&](mode_t kind) {
        EXPECT_EQ(platform.readFile(file.name, file.mostBytes), std::nullopt);
        EXPECT_FALSE(platform.nothingAt(file.name));
        EXPECT_FALSE(platform.writeFile(file.name, file.line.toStdString()));
        EXPECT_EQ(kindAt(path), kind);
        EXPECT_EQ(namesIn(folder.path()), QStringList{file.name});
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0666), 0);
    expectLeftAlone(S_IFIFO);
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a device";
    ASSERT_TRUE(QDir(folder.path()).remove(file.name));
    // A null device of the test's own, so that nothing outside the test is at stake.
    ASSERT_EQ(::mknod(QFile::encodeName(path), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    expectLeftAlone(S_IFCHR);
}

INSTANTIATE_TEST_SUITE_P(Files, GameFiles, ::testing::Values(settingsFile, recordsFile, controlsFile),
                         [](const auto& row) { return titled(row.param.name); });

// The record's date and time: ISO 8601 to the second with the offset as
// hours and minutes, "+00:00" and never "Z" in UTC. Each zone is set in a
// child, so this process keeps its own.
TEST_F(DesktopPlatform, TheRecordsDateTimeCarriesItsOffsetAsHoursAndMinutes) {
    const std::vector<std::pair<const char*, const char*>> zones{
        {"UTC0", "+00:00"}, {"<+0530>-5:30", "+05:30"}, {"<-0330>3:30", "-03:30"}};
    for (const auto& [zone, offset] : zones) {
        SCOPED_TRACE(zone);
        expectInChild([&] {
            ::setenv("TZ", zone, 1);
            ::tzset();
            const QString when = QString::fromStdString(platform.localDateTime());
            return QRegularExpression(
                       QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                       .match(when)
                       .hasMatch() &&
                   when.endsWith(QLatin1String(offset));
        });
    }
}

// Answers the next modal input dialog once it is up: with text, or cancelled.
void answerPrompt(std::optional<QString> text, QString& seenTitle, QString& seenLabel, int tries = 500) {
    QTimer::singleShot(10, [=, &seenTitle, &seenLabel] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog && tries > 0) return answerPrompt(text, seenTitle, seenLabel, tries - 1);
        if (!dialog) return;
        seenTitle = dialog->windowTitle();
        seenLabel = dialog->labelText();
        if (text) {
            dialog->setTextValue(*text);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

TEST_F(DesktopPlatform, PromptShowsItsMessageAndReturnsTheAnswer) {
    QString title, label;
    answerPrompt(QStringLiteral("n"), title, label);
    EXPECT_EQ(platform.prompt("Want to Quit Y/N", "Exit The Game", "Y"), "n");
    EXPECT_EQ(title, QStringLiteral("Exit The Game"));
    EXPECT_EQ(label, QStringLiteral("Want to Quit Y/N"));
}

TEST_F(DesktopPlatform, ACancelledPromptAnswersNothing) {
    QString title, label;
    answerPrompt(std::nullopt, title, label);
    EXPECT_EQ(platform.prompt("Want to Quit Y/N", "Exit The Game", "Y"), "");
}

TEST_F(DesktopPlatform, EndingTheProgramLeavesAtOnceFromInsideAWait) {
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [&] { platform.endProgram(); });
            platform.pumpEvents(platform.clock() + 5);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
