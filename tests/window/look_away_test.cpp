// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

#include "app/desktop/qt_platform.h"
#include "started_window.h"

namespace {

// The real window and game, playing.
class LookAway : public StartedWindow {
protected:
    void SetUp() override {
        StartedWindow::SetUp();
        QTest::keyClick(native(), Qt::Key_Escape);
        ASSERT_EQ(caption(), "(ESC) Timeout");
        ASSERT_TRUE(window.timerEnabled());
    }
};

// The offscreen platform never sees another program: the application is told
// as the desktop's platforms tell it.
TEST_F(LookAway, TheApplicationLosingTheFocusPausesTheGame) {
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationSuspended}) {
        SCOPED_TRACE(state);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(caption(), "(ESC) Timeout");
        emit qGuiApp->applicationStateChanged(state);
        EXPECT_EQ(caption(), "(ESC) Resume");
        EXPECT_FALSE(window.timerEnabled());
        QTest::keyClick(native(), Qt::Key_Escape);
        ASSERT_TRUE(window.timerEnabled());
    }
}

// The real prompt takes the focus from the game's window while it shows and
// gives it back as it goes: the game plays on.
TEST_F(LookAway, TheQuitPromptIsNoOtherProgram) {
    QtPlatform qtPlatform(window);
    bool runningUnderThePrompt = false;
    platform.onPrompt = [&](const std::string& message, const std::string& title,
                            const std::string& proposed) {
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog || QGuiApplication::focusWindow() != dialog->windowHandle()) return;
            runningUnderThePrompt = caption() == "(ESC) Timeout" && window.timerEnabled();
            dialog->reject();
        });
        answerer.start(10);
        return qtPlatform.prompt(message, title, proposed);
    };
    QTest::keyClick(native(), Qt::Key_End);
    EXPECT_TRUE(runningUnderThePrompt);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(caption(), "(ESC) Timeout");
    EXPECT_TRUE(window.timerEnabled());
}

}  // namespace
