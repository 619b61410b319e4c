// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/window/controls_page.h"
#include "app/window/full_screen.h"
#include "app/window/key_labels.h"
#include "app/window/key_router.h"
#include "app/window/painted_item.h"
#include "app/window/scaled_picture.h"
#include "app/window/screen_fit.h"
#include "app/window/shown_controls.h"
#include "app/window/x11_close_watch.h"
#include "interface/key.h"
#include "interface/window.h"

class QPainter;
class WindowEvents;
class WindowWatcher;

// The game's one window, built from the layout table: child windows (text
// boxes, buttons, sprites) above, labels, the rules picture and the ball painted
// beneath them. It hands keys, clicks, ticks and the close button to the game,
// and tells its watcher what it builds and changes.
class GameWindow final : public QWidget, public Window, public ShownControls {
public:
    // A window that no one follows but the player's eyes.
    GameWindow();
    // Built after its watcher, which it tells from its first child window on.
    explicit GameWindow(WindowWatcher& watcher);
    ~GameWindow() override;

    // The game that hears this window's events; until one is attached they go nowhere.
    void attach(WindowEvents& events);

    std::string text(Control c) const override;
    void setText(Control c, const std::string& text) override;
    bool isVisible(Control c) const override;
    void setVisible(Control c, bool visible) override;
    void move(Control c, double left, double top) override;
    void setFocus(Control c) override;
    bool timerEnabled() const override;
    void setTimerEnabled(bool enabled) override;
    void setKeyPreview(bool on) override;
    void show() override;
    void showAndActivate() override;
    void blueChangedHands() override;
    void showControls() override;
    void showJoinPage() override {
        if (showJoinPage_) showJoinPage_();
    }
    bool bluePlayedByPerson() const override;

    using QWidget::isVisible;
    using QWidget::move;
    using QWidget::setFocus;
    using QWidget::setVisible;

    // Full screen, or the window of the game's fixed size. Keys switch it too.
    bool isFullScreen() const { return fullScreen_.isOn(); }
    void setFullScreen(bool on) { fullScreen_.set(on); }
    // How the game stands in the window now: its factor and place.
    const ScreenFit& fit() const { return fit_; }
    // The timer whose every expiry is one of the game's ticks.
    const QTimer& tickTimer() const { return tickTimer_; }

    QRect pixelPlace(Control c) const override;
    // The child window of a text box, button or picture box; null for painted items.
    QWidget* childWidget(Control c) const;
    // The font a control shows its text in now.
    QFont shownFont(Control c) const;
    // A game key pressed by other means than the keyboard (a pad): with key
    // preview on it reaches the game, unless the controls page shows.
    void keyDown(Key key);
    // Whether the window repeats this key itself, held while a person plays blue.
    bool repeats(Key key) const { return keys_.repeats(key); }
    // Each side's keys by their places on the keyboard, in force at once.
    const KeyPlaces& keyPlaces() const { return keys_.keyPlaces(); }
    void setKeyPlaces(const KeyPlaces& places) { keys_.setKeyPlaces(places); }
    // Hears each change the players make on the controls page, once in force.
    std::function<void(const KeyPlaces&)> keyPlacesChosen;
    // How the keys are named on the controls page: the display's keymap unless another is given.
    void setKeyLabels(KeyLabels labels) { labels_ = std::move(labels); }
    // The controls page, built when first asked for: a game that never shows
    // it starts and runs as before.
    ControlsPage& controlsPage();
    // What the controls page says of the pads, and how it swaps them.
    void setPads(ControlsPage::Pads pads);
    // What shows the join page when the game asks for it; until set, nothing.
    void setJoinPage(std::function<void()> show) { showJoinPage_ = std::move(show); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setInitialFocus();
    void placeCentred();
    void fitGame(const ScreenFit& fit);
    void fitText(const layout::ControlLayout& entry, QWidget& child);
    void adviseNewBackingStore();
    void paintArea(QPainter& painter, const QRect& exposed, const QPixmap& court);
    std::optional<Control> paintedItemAt(QPoint point) const;
    void clicked(Control c);
    bool pageKey(const QEvent& event);
    void keyPlacesChanged(const KeyPlaces& places);
    void controlsClosed();
    PaintedItem& painted(Control c);
    const PaintedItem& painted(Control c) const;

    WindowWatcher& watcher_;
    WindowEvents* events_;
    QTimer tickTimer_{this};  // a child, where tests find it
    ScaledPicture court_{layout::Picture::court};
    const uchar* advisedStore_ = nullptr;  // the backing store's pixels, once advised
    std::array<QWidget*, controlCount> children_{};
    std::array<QRect, controlCount> childPlaces_{};  // in the layout's pixels
    std::array<std::optional<PaintedItem>, controlCount> painted_{};
    std::optional<Control> pressed_;
    bool keyboardClaimed_ = false;  // at start-up, by the first showAndActivate
    ScreenFit fit_;
    FullScreen fullScreen_{*this};
    std::function<void()> showJoinPage_;
    KeyRouter keys_{[this]() -> WindowEvents& { return *events_; }, fullScreen_};
    KeyLabels labels_ = KeyLabels::ofDisplay();
    std::unique_ptr<ControlsPage> controlsPage_;
    ControlsPage::Pads pads_;
    X11CloseWatch closeWatch_;
};
