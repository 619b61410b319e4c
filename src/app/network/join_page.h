// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/network/lan_finder.h"
#include "interface/window_events.h"
#include "net/join_address.h"

class GameWindow;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;

// The page where a player joins a friend's game from inside its own, over
// the court while the game stands in its timeout: the games hosted on the
// local network listed as their beacons come, the address, which picking one
// fills in or the player types, and the join code, which may be left for
// the prompt. While it shows, it hears the window's events in the game's
// place, so the keys typed here never reach the game; Escape or Cancel goes
// back to the timeout.
class JoinPage final : public QWidget, public WindowEvents {
public:
    using Join = std::function<void(const JoinAddress& address, const std::string& code)>;
    // Over `window`; `game` hears the window's events again once the page
    // goes, and `join` is handed what was chosen.
    JoinPage(GameWindow& window, WindowEvents& game, Join join);

    void open();

    void keyDown(Key key) override;
    void timerExpired() override {}
    void toggleTimeout() override {}
    void donateClicked() override {}
    void instructionsClicked() override {}
    void windowClosed() override;
    void focusLost() override {}
    bool bluePlayedByPerson() const override { return game_.bluePlayedByPerson(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    QLineEdit* lineEdit(const char* name, const QString& accessibleName, const QString& description);
    QHBoxLayout* buttons();
    void fitToGame();
    void listGames();
    void join();
    // Back to the game's timeout, as it was.
    void backToGame();

    GameWindow& window_;
    WindowEvents& game_;
    Join join_;
    QFrame* panel_ = nullptr;
    QLabel* title_ = nullptr;
    QListWidget* games_ = nullptr;
    QLabel* found_ = nullptr;  // whether any game has been found yet
    QLineEdit* address_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* problem_ = nullptr;
    std::optional<LanFinder> finder_;  // only while the page shows
    QPointer<QWidget> focusBefore_;
};
