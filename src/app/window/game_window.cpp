// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/game_window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/window/child_controls.h"
#include "app/window/fill_around.h"
#include "app/window/full_screen.h"
#include "app/window/keyboard_here.h"
#include "app/window/paint_bands.h"
#include "app/window/picture_box.h"
#include "app/window/qt_layout.h"
#include "app/window/text_fit.h"
#include "app/window/window_watcher.h"
#include "app/window/windowed_place.h"
#include "constants/tick_period.h"
#include "drawing/blank_image.h"
#include "drawing/pictures.h"
#include "interface/window_events.h"

namespace {
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Around the game where the screen's proportions differ from its own.
const QColor barColour = Qt::black;

std::size_t indexOf(Control c) { return static_cast<std::size_t>(c); }

QIcon drawnIcon() {
    QIcon icon;
    for (int size : layout::windowIconSizes) icon.addPixmap(QPixmap::fromImage(drawIcon(size)));
    return icon;
}

// Where the window's events go until a game is attached.
NoWindowEvents noGame;

// What a window with no watcher tells: nothing to no one.
class NoWatcher final : public WindowWatcher {
public:
    void childShows(QWidget&, Control, const QString&, bool) override {}
    void controlsBuilt(QWidget&) override {}
    void captionChanged(QWidget&, Control) override {}
    void visibilityChanged(QWidget&, Control, bool) override {}
    void nameChanged(QWidget&, Control) override {}
    void windowGoing(QWidget&) override {}
};
NoWatcher noWatcher;
}  // namespace

GameWindow::GameWindow() : GameWindow(noWatcher) {}

GameWindow::GameWindow(WindowWatcher& watcher)
    : watcher_(watcher), events_(&noGame), closeWatch_(*this, [this] { events_->windowClosed(); }) {
    setWindowTitle(toQString(layout::title));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(layout::clientWidth, layout::clientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowIcon(drawnIcon());

    buildControls();
    watcher_.controlsBuilt(*this);
    setInitialFocus();

    tickTimer_.setTimerType(Qt::PreciseTimer);
    tickTimer_.setInterval(tickPeriod);
    connect(&tickTimer_, &QTimer::timeout, this, [this] { events_->timerExpired(); });
    // The application as a whole, not this window: the quit prompt taking the
    // focus from it keeps the game's focus.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) events_->focusLost();
    });

    placeCentred();
    // Key preview: every key meant for this window passes its native window
    // once, before Qt hands it to the focused control or up to its parents.
    create();
    windowHandle()->installEventFilter(this);
}

GameWindow::~GameWindow() { watcher_.windowGoing(*this); }

void GameWindow::attach(WindowEvents& events) { events_ = &events; }

// Children are created bottom of the stack first: a later sibling lies on top.
void GameWindow::buildControls() {
    for (auto entry = layout::controls.rbegin(); entry != layout::controls.rend(); ++entry) {
        const Control c = entry->control;
        if (!layout::isChildWindow(entry->kind)) {
            painted_[indexOf(c)].emplace(*entry);
            continue;
        }
        QWidget* child = createChildControl(*entry, this);
        watcher_.childShows(*child, c, childText(*child), bluePlayedByPerson());
        children_[indexOf(c)] = child;
        childPlaces_[indexOf(c)] = child->geometry();
        if (auto* button = qobject_cast<QPushButton*>(child))
            connect(button, &QPushButton::clicked, this, [this, c] { clicked(c); });
    }
}

void GameWindow::setInitialFocus() {
    std::vector<const layout::ControlLayout*> chain;
    for (const auto& entry : layout::controls)
        if (entry.tabIndex >= 0) chain.push_back(&entry);
    std::ranges::sort(chain, {}, &layout::ControlLayout::tabIndex);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(childWidget(chain[i - 1]->control), childWidget(chain[i]->control));
    const auto first = std::ranges::find_if(chain, &layout::ControlLayout::visibleAtStart);
    if (first != chain.end()) childWidget((*first)->control)->setFocus();
}

void GameWindow::placeCentred() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect place = windowedPlace(screen->availableGeometry(), frameExtent(*this));
    setFixedSize(place.size());
    QWidget::move(place.topLeft());
}

std::string GameWindow::text(Control c) const {
    if (const QWidget* child = childWidget(c)) return childText(*child).toStdString();
    return painted(c).caption().toStdString();
}

void GameWindow::setText(Control c, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    if (QWidget* child = childWidget(c)) {
        setChildText(*child, qtext);
        if (layout::entry(c).multiLine) fitText(layout::entry(c), *child);
        return watcher_.childShows(*child, c, childText(*child), bluePlayedByPerson());
    }
    const bool changed = painted(c).setCaption(qtext);
    update(fit_.toWindow(painted(c).place()));
    if (changed) watcher_.captionChanged(*this, c);
}

// Blue's controls are named after who plays blue.
void GameWindow::blueChangedHands() {
    keys_.blueChangedHands();
    for (Control c : bluesControls) {
        if (QWidget* child = childWidget(c))
            watcher_.childShows(*child, c, childText(*child), bluePlayedByPerson());
        else
            watcher_.nameChanged(*this, c);
    }
}

// Held keys would go on repeating under the page.
void GameWindow::showControls() {
    keys_.releaseHeld();
    labels_.refresh();
    controlsPage().open(keys_.keyPlaces());
}

void GameWindow::keyDown(Key key) {
    if (!controlsPage_ || !controlsPage_->isVisible()) keys_.keyDown(key);
}

ControlsPage& GameWindow::controlsPage() {
    if (controlsPage_) return *controlsPage_;
    controlsPage_ = std::make_unique<ControlsPage>(
        *this, labels_, [this](const KeyPlaces& places) { keyPlacesChanged(places); });
    controlsPage_->closed = [this] { controlsClosed(); };
    controlsPage_->setPads(pads_);
    controlsPage_->fit(fit_);
    return *controlsPage_;
}

void GameWindow::setPads(ControlsPage::Pads pads) {
    pads_ = std::move(pads);
    if (controlsPage_) controlsPage_->setPads(pads_);
}

void GameWindow::keyPlacesChanged(const KeyPlaces& places) {
    keys_.setKeyPlaces(places);
    if (keyPlacesChosen) keyPlacesChosen(places);
}

// Back to the game's keys, away from any box the page lay over.
void GameWindow::controlsClosed() { setFocus(Control::playerSprite); }

bool GameWindow::bluePlayedByPerson() const { return events_->bluePlayedByPerson(); }

bool GameWindow::isVisible(Control c) const {
    if (const QWidget* child = childWidget(c)) return !child->isHidden();
    return painted(c).visible();
}

void GameWindow::setVisible(Control c, bool visible) {
    if (QWidget* child = childWidget(c)) return child->setVisible(visible);
    if (!painted(c).setVisible(visible)) return;
    update(fit_.toWindow(painted(c).place()));
    watcher_.visibilityChanged(*this, c, visible);
}

// Only the old and the new place are repainted: the ball moves every tick.
// A child keeps its size as it moves: at a fractional factor its rounded
// width and height would change with its place, and a resize repaints the
// whole box and the court under it, where a move shifts the box's pixels.
void GameWindow::move(Control c, double left, double top) {
    const layout::PixelPoint to = layout::logicalToPixels(left, top);
    if (QWidget* child = childWidget(c)) {
        QRect& place = childPlaces_[indexOf(c)];
        place.moveTo(to.x, to.y);
        return child->move(fit_.toWindow(place.topLeft()));
    }
    PaintedItem& item = painted(c);
    update(fit_.toWindow(item.place()));
    item.moveTo({to.x, to.y});
    update(fit_.toWindow(item.place()));
}

void GameWindow::setFocus(Control c) {
    if (QWidget* child = childWidget(c)) child->setFocus(Qt::OtherFocusReason);
}

bool GameWindow::timerEnabled() const { return tickTimer_.isActive(); }

void GameWindow::setTimerEnabled(bool enabled) {
    if (!enabled)
        tickTimer_.stop();
    else if (!tickTimer_.isActive())
        tickTimer_.start();
}

void GameWindow::setKeyPreview(bool on) { keys_.setKeyPreview(on); }

void GameWindow::show() { QWidget::show(); }

// The first call, at start-up, takes the keyboard for the game the player has
// just started, so that the first Escape reaches it. After that the window is
// raised and given the keyboard only while the game has it already, from its
// own quit prompt say: a program the player turned to keeps it.
void GameWindow::showAndActivate() {
    QWidget::show();
    if (std::exchange(keyboardClaimed_, true) && !keyboardHere()) return;
    raise();
    activateWindow();
}

QRect GameWindow::pixelPlace(Control c) const {
    if (const QWidget* child = childWidget(c)) return child->geometry();
    return fit_.toWindow(painted(c).place());
}

QWidget* GameWindow::childWidget(Control c) const { return children_[indexOf(c)]; }

QFont GameWindow::shownFont(Control c) const {
    if (QWidget* child = childWidget(c)) return child->font();
    return painted(c).font(fit_);
}

PaintedItem& GameWindow::painted(Control c) { return *painted_[indexOf(c)]; }
const PaintedItem& GameWindow::painted(Control c) const { return *painted_[indexOf(c)]; }

// Key preview: the game's own window's keys and focus, and the quit prompt's keys.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle()) return keys_.promptEvent(qobject_cast<QWindow*>(watched), *event);
    if (event->type() == QEvent::KeyPress) labels_.seen(static_cast<const QKeyEvent&>(*event));
    if (controlsPage_ && controlsPage_->isVisible()) return pageKey(*event);
    keys_.windowEvent(*event);
    return false;
}

// While the controls page shows no key reaches the game; the full-screen key
// still switches the window when the page leaves it alone.
bool GameWindow::pageKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (controlsPage_->keyPressed(key)) return true;
    if (!isFullScreenKey(key)) return false;
    fullScreen_.set(!fullScreen_.isOn());
    return true;
}

// One rectangle of the exposed region at a time, in bands: under a clip of
// several rectangles Qt paints scan line by scan line and hands tall areas
// to helper threads, which at 2x costs more than the painting itself.
void GameWindow::paintEvent(QPaintEvent* event) {
    adviseNewBackingStore();
    const QPixmap& court = court_.at(devicePixelRatio(), fit_.factor());
    QPainter painter(this);
    for (const QRect& exposed : event->region())
        paintInBands(painter, exposed, [&](const QRect& band) { paintArea(painter, band, court); });
}

// A new backing store, after the window changed size, is first touched by
// this paint: in full screen 16 MB, four thousand page faults of about 10 us
// each on this kind of virtual machine unless huge pages may back it.
void GameWindow::adviseNewBackingStore() {
    const QPaintDevice* store = backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) return;
    const uchar* pixels = static_cast<const QImage*>(store)->constBits();
    if (std::exchange(advisedStore_, pixels) != pixels)
        adviseHugePages(pixels, static_cast<std::size_t>(static_cast<const QImage*>(store)->sizeInBytes()));
}

void GameWindow::paintArea(QPainter& painter, const QRect& exposed, const QPixmap& court) {
    const QRect game = fit_.gameArea();
    fillAround(painter, exposed, game, barColour);
    painter.translate(game.topLeft());
    // The window is a pixel wider and higher than the court.
    fillAroundPicture(painter, (exposed & game).translated(-game.topLeft()), court,
                      toColour(court.isNull() ? layout::courtFallback : layout::windowBackground));
    // The court's device pixels go one to one to the screen's.
    if (!court.isNull()) painter.drawPixmap(0, 0, court);
    painter.translate(-game.topLeft());
    // Bottom of the stack first, so that the first in the table ends on top.
    for (auto item = painted_.rbegin(); item != painted_.rend(); ++item)
        if (*item && (*item)->visible() && fit_.toWindow((*item)->place()).intersects(exposed))
            (*item)->paint(painter, fit_);
}

// The game fits whatever size the window has: its own in the window, the
// screen's in full screen.
void GameWindow::resizeEvent(QResizeEvent*) { fitGame(ScreenFit::forWindow(size())); }

void GameWindow::fitGame(const ScreenFit& fit) {
    fit_ = fit;
    for (const auto& entry : layout::controls) {
        QWidget* child = childWidget(entry.control);
        if (!child) continue;
        child->setGeometry(fit_.toWindow(childPlaces_[indexOf(entry.control)]));
        fitText(entry, *child);
        if (auto* box = dynamic_cast<PictureBox*>(child)) box->setFactor(fit_.factor());
    }
    if (controlsPage_) controlsPage_->fit(fit_);
    update();
}

// A text box's font fits the texts it may show; the announcer's, the text it shows.
void GameWindow::fitText(const layout::ControlLayout& entry, QWidget& child) {
    fitMargins(child, fit_.factor());
    const QStringList texts =
        entry.multiLine ? childText(child).split(QStringLiteral("\r\n")) : oneLineTexts(entry);
    child.setFont(
        fittedFont(fit_, entry.font, [&](const QFont& font) { return childTextFits(child, font, texts); }));
}

// A click goes to the topmost painted item under the pointer, as the stack shows it.
std::optional<Control> GameWindow::paintedItemAt(QPoint point) const {
    for (const auto& item : painted_)
        if (item && item->visible() && fit_.toWindow(item->place()).contains(point)) return item->control();
    return std::nullopt;
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    pressed_ = std::nullopt;
    if (event->button() == Qt::LeftButton) pressed_ = paintedItemAt(event->position().toPoint());
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<Control> pressed = std::exchange(pressed_, std::nullopt);
    if (event->button() == Qt::LeftButton && pressed && paintedItemAt(event->position().toPoint()) == pressed)
        clicked(*pressed);
}

void GameWindow::clicked(Control c) {
    switch (c) {
    case Control::timeoutLabel: return events_->toggleTimeout();
    case Control::donateButton: return events_->donateClicked();
    case Control::instructionsButton: return events_->instructionsClicked();
    default: return;
    }
}

// The title bar's close button ends the game as End does after a yes. Under
// X11 the close comes through closeWatch_ instead, also while the quit prompt shows.
void GameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    events_->windowClosed();
}
