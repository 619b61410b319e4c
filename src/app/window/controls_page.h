// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "app/window/key_labels.h"
#include "app/window/screen_fit.h"
#include "interface/key_places.h"

class QKeyEvent;
class QLabel;
class QLayout;
class QPushButton;

// The page over the court where the players see each side's five keys as
// their keyboard labels them, and change them: an action chosen, the next
// key pressed becomes its key. A key another action has is refused, saying
// whose it is, rather than swapped, so that a change never moves the other
// player's keys behind their back; Escape, End and the F keys are refused
// too. Every change is handed on at once.
class ControlsPage final : public QWidget {
public:
    // What the page says of the pads, and the swap of their sides.
    struct Pads {
        std::function<QString()> said;
        std::function<void()> swap;
    };

    ControlsPage(QWidget& window, const KeyLabels& labels, std::function<void(const KeyPlaces&)> changed);

    // Shows the page with these keys, the first action focused.
    void open(const KeyPlaces& places);
    // A key pressed while the page shows: true for one the page took.
    bool keyPressed(const QKeyEvent& key);
    void setPads(Pads pads);
    // Over the game's area in the window, its texts scaled with the game.
    void fit(const ScreenFit& fit);
    // The page's last word to the players.
    QString message() const;
    // The action's button, for the tests.
    QPushButton* actionButton(Side side, Move move) const;

    // Runs as the page closes.
    std::function<void()> closed;

private:
    using Action = std::pair<Side, Move>;

    void build();
    QWidget* sideBox(Side side);
    QLayout* padsRow();
    QLayout* closingRow();
    void choose(Action action);
    void take(const QKeyEvent& key);
    void change(const KeyPlaces& places, const QString& message);
    void showKeys();
    void say(const QString& message);
    void moveFocus(bool forward);
    void closePage();

    const KeyLabels& labels_;
    std::function<void(const KeyPlaces&)> changed_;
    KeyPlaces places_ = defaultKeyPlaces;
    std::optional<Action> choosing_;
    std::array<std::array<QPushButton*, moves.size()>, 2> buttons_{};
    QLabel* message_ = nullptr;
    QLabel* padsSaid_ = nullptr;
    Pads pads_;
};
