// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real quit prompt over the real window: its title whole in every
// language, and the full-screen key working while it waits for its answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QTimer>
#include <functional>

#include "app/desktop/qt_platform.h"
#include "game_language.h"
#include "started_window.h"

namespace {

// Runs `withPrompt` on the next modal input dialog once it has the keyboard,
// then cancels it.
void onOpenPrompt(std::function<void(QInputDialog&)> withPrompt, int tries = 500) {
    QTimer::singleShot(10, [=] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        const bool ready = dialog && dialog->isActiveWindow();
        if (!ready && tries > 0) return onOpenPrompt(withPrompt, tries - 1);
        if (!dialog) return;
        withPrompt(*dialog);
        dialog->reject();
    });
}

class QuitPromptTitle : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ASSERT_TRUE(language.loaded()) << GetParam(); }

    GameLanguage language{QString::fromStdString(GetParam())};
    QWidget window;
    QtPlatform platform{window};
};

// Room for a title bar's icon, its three buttons and its margins beside the
// title, which a window manager would otherwise cut ("Exit Th...Game").
constexpr int titleBarButtons = 150;

TEST_P(QuitPromptTitle, LeavesRoomForTheWholeTitle) {
    const QString title = QCoreApplication::translate("QuitPrompt", "Exit The Game");
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
    int promptWidth = 0;
    onOpenPrompt([&](QInputDialog& dialog) { promptWidth = dialog.width(); });
    platform.prompt(QCoreApplication::translate("QuitPrompt", "Want to Quit Y/N").toStdString(),
                    title.toStdString(), "Y");
    EXPECT_GE(promptWidth, titleWidth + titleBarButtons) << title.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, QuitPromptTitle, testing::ValuesIn(gameLanguages()),
                         [](const auto& language) { return language.param; });

class QuitPromptOverTheWindow : public StartedWindow {
protected:
    QtPlatform qtPlatform{window};
};

// F11 works at any time: behind the open prompt the window switches, and the
// prompt stays in front with its texts and the keyboard.
TEST_F(QuitPromptOverTheWindow, F11SwitchesFullScreenAndThePromptStays) {
    std::vector<bool> fullScreenAfterF11;
    bool promptStayed = true;
    onOpenPrompt([&](QInputDialog& dialog) {
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(dialog.windowHandle(), Qt::Key_F11);
            fullScreenAfterF11.push_back(window.isFullScreen());
            promptStayed = promptStayed && dialog.isVisible() &&
                           QApplication::activeModalWidget() == &dialog &&
                           dialog.windowTitle() == QStringLiteral("Exit The Game") &&
                           dialog.labelText() == QStringLiteral("Want to Quit Y/N") &&
                           dialog.textValue() == QStringLiteral("Y");
        }
    });
    EXPECT_EQ(qtPlatform.prompt("Want to Quit Y/N", "Exit The Game", "Y"), "");
    EXPECT_EQ(fullScreenAfterF11, (std::vector<bool>{true, false}));
    EXPECT_TRUE(promptStayed);
}

}  // namespace
