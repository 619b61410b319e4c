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

#include <functional>

#include "app/desktop/qt_platform.h"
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

const std::string defaultLine = "Y,150,10,100,N\r\n";

// The names in the folder besides "settings" and what a case made for it: a
// write that left a temporary file behind shows here.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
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

struct FileKind {
    const char* name;
    std::function<void(const QString& folder)> make;  // puts something at "settings"
    bool readable;                                    // as settings bytes
    bool writable;                                    // replaced by a settings line
    QStringList namesAfter;
};

class SettingsPath : public DesktopPlatform, public ::testing::WithParamInterface<FileKind> {};

void PrintTo(const FileKind& kind, std::ostream* out) { *out << kind.name; }

// A file anyone may write, as nobody must in the child.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                        QFileDevice::WriteOther);
}

// Whatever stands at the settings file's name, reading gives nothing unless
// it is a small regular file, and never waits; writing replaces only a
// regular file or nothing, leaves no temporary file, and never removes a
// folder.
TEST_P(SettingsPath, IsReadOnlyAsASmallRegularFileAndReplacedOnlyAsOne) {
    const auto& kind = GetParam();
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                         QFileDevice::WriteOther | QFileDevice::ExeOther));
    kind.make(folder.path());
    const QFileInfo before(folder.filePath("settings"));
    const bool wasFolder = before.isDir(), wasLink = before.isSymLink();
    const qint64 sizeBefore = before.size();
    expectInChild([&] { return platform.readFile("settings").has_value() == kind.readable; });
    expectInChild([&] { return platform.writeFile("settings", defaultLine) == kind.writable; });
    EXPECT_EQ(namesIn(folder.path()), kind.namesAfter);
    const QFileInfo after(folder.filePath("settings"));
    if (kind.writable) {
        EXPECT_EQ(platform.readFile(after.isSymLink() ? after.symLinkTarget().toStdString() : "settings"),
                  defaultLine);
    } else {
        EXPECT_EQ(after.isDir(), wasFolder);
        EXPECT_EQ(after.isSymLink(), wasLink);
        EXPECT_EQ(after.size(), sizeBefore);
    }
}

const QByteArray manyLines = QByteArray("Y,150,10,100,N\r\n").repeated(256);  // 4096 bytes

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsPath,
    ::testing::Values(
        FileKind{"Folder", [](const QString& f) { QDir(f).mkdir("settings"); }, false, false, {"settings"}},
        FileKind{"FolderWithAFile",
                 [](const QString& f) {
                     QDir(f).mkdir("settings");
                     writeBytes(f + "/settings/kept", "kept");
                 },
                 false,
                 false,
                 {"settings"}},
        FileKind{"Fifo",
                 [](const QString& f) { ::mkfifo(QFile::encodeName(f + "/settings"), 0666); },
                 false,
                 false,
                 {"settings"}},
        FileKind{"NoPermission",
                 [](const QString& f) {
                     writeBytes(f + "/settings", "N,200,20,150,N\r\n");
                     QFile::setPermissions(f + "/settings", {});
                 },
                 false,
                 false,
                 {"settings"}},
        FileKind{"DanglingLink",
                 [](const QString& f) { QFile::link("target", f + "/settings"); },
                 false,
                 true,
                 {"settings", "target"}},
        FileKind{"LinkLoop",
                 [](const QString& f) { QFile::link("settings", f + "/settings"); },
                 false,
                 false,
                 {"settings"}},
        FileKind{"LinkToAFile",
                 [](const QString& f) {
                     writeBytes(f + "/target", "N,200,20,150,N\r\n");
                     QFile::link("target", f + "/settings");
                 },
                 true,
                 true,
                 {"settings", "target"}},
        FileKind{"AsLongAsTheBound",
                 [](const QString& f) { writeBytes(f + "/settings", manyLines); },
                 true,
                 true,
                 {"settings"}},
        FileKind{"LongerThanTheBound",
                 [](const QString& f) { writeBytes(f + "/settings", manyLines + "\n"); },
                 false,
                 true,
                 {"settings"}}),
    [](const auto& row) { return std::string(row.param.name); });

// A file-size limit cuts the write short: the old file stays byte for byte,
// with nothing left beside it, and the program goes on to say so.
TEST_F(DesktopPlatform, AWriteCutShortLeavesTheOldFileWhole) {
    const std::string old = "N,200,20,150,N\r\n";
    ASSERT_TRUE(platform.writeFile("settings", old));
    EXPECT_EXIT(
        {
            rlimit eightBytes{};
            eightBytes.rlim_cur = eightBytes.rlim_max = 8;
            ::setrlimit(RLIMIT_FSIZE, &eightBytes);
            std::_Exit(platform.writeFile("settings", defaultLine) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(platform.readFile("settings"), old);
    EXPECT_EQ(namesIn(folder.path()), QStringList{"settings"});
}

// In a folder the player cannot write, a file the player can write is
// written in place; one the player cannot write, or none, is not written.
struct FolderCase {
    const char* name;
    std::optional<QFileDevice::Permissions> settings;  // none: no file at the name
    bool written;
};

TEST_F(DesktopPlatform, InAReadOnlyFolderOnlyAWritableFileIsWrittenInPlace) {
    const auto anyone =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    const std::string old = "N,200,20,150,N\r\n";
    for (const FolderCase& c :
         {FolderCase{"WritableFile", anyone, true}, FolderCase{"ReadOnlyFile", readOnly, false},
          FolderCase{"NoFile", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        QDir(folder.path()).remove("settings");
        if (c.settings) {
            writeBytes(folder.filePath("settings"), QByteArray::fromStdString(old));
            QFile::setPermissions(folder.filePath("settings"), *c.settings);
        }
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                             QFileDevice::ReadOther | QFileDevice::ExeOther));
        expectInChild([&] { return platform.writeFile("settings", defaultLine) == c.written; });
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(namesIn(folder.path()), c.settings ? QStringList{"settings"} : QStringList{});
        if (c.settings) {
            EXPECT_EQ(platform.readFile("settings"), c.written ? defaultLine : old);
        }
    }
}

// What kind of thing stands at a path, the link itself if it is one.
mode_t kindAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Root may write a FIFO or a device, so the check of what stands at the name
// must hold on its own, with no permission check to stand behind it.
TEST_F(DesktopPlatform, AFifoOrADeviceIsNeverWrittenWhoeverRunsTheGame) {
    const QString settings = folder.filePath("settings");
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings), 0666), 0);
    EXPECT_FALSE(platform.writeFile("settings", defaultLine));
    EXPECT_EQ(kindAt(settings), S_IFIFO);
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a device";
    ASSERT_TRUE(QDir(folder.path()).remove("settings"));
    // A null device of the test's own, so that nothing outside the test is at stake.
    ASSERT_EQ(::mknod(QFile::encodeName(settings), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    EXPECT_FALSE(platform.writeFile("settings", defaultLine));
    EXPECT_EQ(kindAt(settings), S_IFCHR);
    EXPECT_EQ(namesIn(folder.path()), QStringList{"settings"});
}

// The records file goes through the same checks as the settings file, with
// room for its thousand lines, and tells nothing at its name from something
// that cannot be read: only the first may be written anew.
struct RecordsKind {
    const char* name;
    std::function<void(const QString& records)> make;
    bool readable, writable, nothing;
};

class RecordsPath : public DesktopPlatform, public ::testing::WithParamInterface<RecordsKind> {};

void PrintTo(const RecordsKind& kind, std::ostream* out) { *out << kind.name; }

const QByteArray recordsLine = "2026-05-01T14:03:07+02:00,computer,person,Y,150,10,100,21,17,312,14\n";

TEST_P(RecordsPath, IsReadAndWrittenOnlyAsARegularFile) {
    const auto& kind = GetParam();
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                         QFileDevice::WriteOther | QFileDevice::ExeOther));
    kind.make(folder.filePath("records"));
    expectInChild(
        [&] { return platform.readFile("records", mostRecordsBytes).has_value() == kind.readable; });
    expectInChild([&] { return platform.nothingAt("records") == kind.nothing; });
    expectInChild([&] { return platform.writeFile("records", recordsLine.toStdString()) == kind.writable; });
    EXPECT_EQ(kindAt(folder.filePath("records")) == S_IFDIR, std::string(kind.name).starts_with("Folder"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordsPath,
    ::testing::Values(
        RecordsKind{"Nothing", [](const QString&) {}, false, true, true},
        RecordsKind{"Folder", [](const QString& r) { QDir().mkdir(r); }, false, false, false},
        RecordsKind{"Fifo", [](const QString& r) { ::mkfifo(QFile::encodeName(r), 0666); }, false, false,
                    false},
        RecordsKind{"NoPermission",
                    [](const QString& r) {
                        writeBytes(r, recordsLine);
                        QFile::setPermissions(r, {});
                    },
                    false, false, false},
        RecordsKind{"ReadOnly",
                    [](const QString& r) {
                        writeBytes(r, recordsLine);
                        QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::ReadOther);
                    },
                    true, false, false},
        RecordsKind{"DanglingLink", [](const QString& r) { QFile::link("target", r); }, false, true, false},
        RecordsKind{"AThousandLines", [](const QString& r) { writeBytes(r, recordsLine.repeated(1000)); },
                    true, true, false},
        RecordsKind{"LongerThanTheBound",
                    [](const QString& r) { writeBytes(r, QByteArray(mostRecordsBytes + 1, 'x')); }, false,
                    true, false}),
    [](const auto& row) { return std::string(row.param.name); });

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

TEST_F(DesktopPlatform, ADeviceAtTheRecordsNameIsNeverWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a device";
    const QString records = folder.filePath("records");
    ASSERT_EQ(::mknod(QFile::encodeName(records), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    EXPECT_EQ(platform.readFile("records", mostRecordsBytes), std::nullopt);
    EXPECT_FALSE(platform.nothingAt("records"));
    EXPECT_FALSE(platform.writeFile("records", recordsLine.toStdString()));
    EXPECT_EQ(kindAt(records), S_IFCHR);
}

TEST_F(DesktopPlatform, InAReadOnlyFolderNoRecordsFileIsMade) {
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                         QFileDevice::ReadOther | QFileDevice::ExeOther));
    expectInChild([&] { return !platform.writeFile("records", recordsLine.toStdString()); });
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(namesIn(folder.path()), QStringList{});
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
