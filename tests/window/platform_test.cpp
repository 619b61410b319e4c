#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/qt_platform.h"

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
    QMetaObject::invokeMethod(&window, [&] { handled = true; }, Qt::QueuedConnection);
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
