// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/controls_page.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/game_key.h"
#include "app/window/qt_layout.h"

namespace {

// The page's texts, marked where they stand for lupdate.
QString said(const char* text) { return QCoreApplication::translate("Controls", text); }

// Only red is Player 1; any other side reads as Player 2.
QString sideName(Side side) {
    return side == Side::red ? said(QT_TRANSLATE_NOOP("Controls", "Player 1 (red)"))
                             : said(QT_TRANSLATE_NOOP("Controls", "Player 2 (blue)"));
}

// A value outside the enum gives an empty string.
QString moveName(Move move) {
    switch (move) {
    case Move::left: return said(QT_TRANSLATE_NOOP("Controls", "Left"));
    case Move::up: return said(QT_TRANSLATE_NOOP("Controls", "Up"));
    case Move::right: return said(QT_TRANSLATE_NOOP("Controls", "Right"));
    case Move::down: return said(QT_TRANSLATE_NOOP("Controls", "Down"));
    case Move::throwUp: return said(QT_TRANSLATE_NOOP("Controls", "Next throw up"));
    }
    return {};
}

// The page's text at the game's own size, scaled with it.
constexpr layout::Font pageFont{11, false};
// Fonts at the game's own scale; fit() scales them with the window.
constexpr layout::Font titleFont{16, true};
constexpr layout::Font sideFont{11, true};

}  // namespace

// changed_ is called with the new key places after each accepted change. The page starts hidden
// until open().
ControlsPage::ControlsPage(QWidget& window, const KeyLabels& labels,
                           std::function<void(const KeyPlaces&)> changed)
    : QWidget(&window), labels_(labels), changed_(std::move(changed)) {
    // The background is filled, so the page hides the game it covers.
    setAutoFillBackground(true);
    setAccessibleName(said(QT_TRANSLATE_NOOP("Controls", "Controls")));
    build();
    hide();
}

// The page runs from top to bottom: title, hint, the two sides' grids, the message, the pads row,
// a stretch, then the closing row. The object names "title" and "side" are what fit() looks up.
void ControlsPage::build() {
    auto* page = new QVBoxLayout(this);
    auto* title = new QLabel(said(QT_TRANSLATE_NOOP("Controls", "Controls")));
    title->setObjectName(QStringLiteral("title"));
    page->addWidget(title);
    auto* hint = new QLabel(said(QT_TRANSLATE_NOOP(
        "Controls", "Choose an action, then press its new key. Escape or F4 closes this page.")));
    hint->setWordWrap(true);
    page->addWidget(hint);
    auto* sides = new QHBoxLayout;
    for (const Side side : {Side::red, Side::blue}) sides->addWidget(sideBox(side));
    page->addLayout(sides);
    message_ = new QLabel;
    message_->setWordWrap(true);
    // Nameless, so that a screen reader hears each new message as the label's name.
    page->addWidget(message_);
    page->addLayout(padsRow());
    page->addStretch();
    page->addLayout(closingRow());
}

// What the pads play, and the swap of their sides.
QLayout* ControlsPage::padsRow() {
    // A swap click calls pads_.swap, then refreshes the line from pads_.said. Either step is
    // skipped while its function is empty.
    auto* row = new QHBoxLayout;
    padsSaid_ = new QLabel;
    padsSaid_->setWordWrap(true);
    row->addWidget(padsSaid_, 1);
    auto* swap = new QPushButton(said(QT_TRANSLATE_NOOP("Controls", "Swap the pads' sides")));
    connect(swap, &QPushButton::clicked, this, [this] {
        if (pads_.swap) pads_.swap();
        if (pads_.said) padsSaid_->setText(pads_.said());
    });
    row->addWidget(swap);
    return row;
}

// Defaults at one end, Close at the other.
QLayout* ControlsPage::closingRow() {
    // Defaults goes through change(), like a pressed key, so changed_ fires and the message says
    // what happened.
    auto* row = new QHBoxLayout;
    auto* defaults = new QPushButton(said(QT_TRANSLATE_NOOP("Controls", "Defaults")));
    defaults->setAccessibleDescription(
        said(QT_TRANSLATE_NOOP("Controls", "Puts both sides' keys back as they were at first.")));
    connect(defaults, &QPushButton::clicked, this, [this] {
        change(defaultKeyPlaces,
               said(QT_TRANSLATE_NOOP("Controls", "Both sides have their first keys again.")));
    });
    auto* close = new QPushButton(said(QT_TRANSLATE_NOOP("Controls", "Close (Escape)")));
    connect(close, &QPushButton::clicked, this, [this] { closePage(); });
    row->addWidget(defaults);
    row->addStretch();
    row->addWidget(close);
    return row;
}

// An action's name beside the button that shows its key and changes it.
QWidget* ControlsPage::sideBox(Side side) {
    // A move's row is its enum value plus 1, because row 0 holds the side's header across both
    // columns. Each button is stored by side and move so that actionButton can find it.
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    auto* header = new QLabel(sideName(side));
    header->setObjectName(QStringLiteral("side"));
    grid->addWidget(header, 0, 0, 1, 2);
    for (const Move move : moves) {
        const int row = static_cast<int>(move) + 1;
        auto* name = new QLabel(moveName(move));
        auto* button = new QPushButton;
        name->setBuddy(button);
        connect(button, &QPushButton::clicked, this, [this, side, move] { choose({side, move}); });
        buttons_[std::size_t(side)][std::size_t(move)] = button;
        grid->addWidget(name, row, 0);
        grid->addWidget(button, row, 1);
    }
    return box;
}

// Opening drops any half-made choice, shows the given keys, and clears the message. It then raises
// the page over the game and puts the focus on red's Left button.
void ControlsPage::open(const KeyPlaces& places) {
    places_ = places;
    choosing_.reset();
    showKeys();
    say({});
    if (pads_.said) padsSaid_->setText(pads_.said());
    show();
    raise();
    actionButton(Side::red, Move::left)->setFocus(Qt::OtherFocusReason);
}

void ControlsPage::setPads(Pads pads) { pads_ = std::move(pads); }

// The page covers the game area. Its margin is 24 at scale 1, so a factor of 1.5 gives 36. The
// title and side headers are found by the object names set in build().
void ControlsPage::fit(const ScreenFit& fit) {
    setGeometry(fit.gameArea());
    setFont(fit.font(pageFont));
    findChild<QLabel*>(QStringLiteral("title"))->setFont(fit.font(titleFont));
    for (QLabel* side : findChildren<QLabel*>(QStringLiteral("side"))) side->setFont(fit.font(sideFont));
    const int margin = qRound(24 * fit.factor());
    layout()->setContentsMargins(margin, margin, margin, margin);
}

QString ControlsPage::message() const { return message_->text(); }

// There is no bounds check: side and move must be real enumerators.
QPushButton* ControlsPage::actionButton(Side side, Move move) const {
    return buttons_[std::size_t(side)][std::size_t(move)];
}

// While an action waits for its key every key is the page's; otherwise it
// takes only those that close it and move between its buttons, and the rest
// go to the focused button as usual.
bool ControlsPage::keyPressed(const QKeyEvent& key) {
    // While an action waits, every key goes to take(), Escape included, which take() reads as
    // keeping the old key.
    if (choosing_) {
        take(key);
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_F4: closePage(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key is consumed even when the focus is not on a push button.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        return true;
    // These keys are kept from the window and move the focus round the page's buttons only.
    case Qt::Key_Tab:
    case Qt::Key_Down:
    case Qt::Key_Right: moveFocus(true); return true;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Left: moveFocus(false); return true;
    default: return false;
    }
}

// choosing_ is set before showKeys, so the chosen button reads "press a key".
void ControlsPage::choose(Action action) {
    choosing_ = action;
    showKeys();
    actionButton(action.first, action.second)->setFocus(Qt::OtherFocusReason);
    say(said(QT_TRANSLATE_NOOP("Controls", "Press the new key for %1: %2. Escape keeps the old one."))
            .arg(sideName(action.first), moveName(action.second)));
}

void ControlsPage::take(const QKeyEvent& key) {
    // choosing_ is cleared first, so every path below ends the wait and exactly one key decides
    // it.
    const auto [side, move] = *std::exchange(choosing_, std::nullopt);
    if (key.key() == Qt::Key_Escape) {
        showKeys();
        return say(said(QT_TRANSLATE_NOOP("Controls", "Nothing changed.")));
    }
    // The key is stored by place, from its native scan code and virtual key, not only by its Qt
    // key.
    const KeyPlace place = pressedPlace(key.key(), key.nativeScanCode(), key.nativeVirtualKey());
    // chosen is a copy: places_ only changes through change(), once every check passes.
    KeyPlaces chosen = places_;
    chosen.set(side, move, place);
    // The checks run in order: reserved keys, then a key already held by another action, then
    // whether the whole set is playable. Giving blue's Up the key red's Left holds is refused,
    // naming Player 1 (red) and Left.
    if (keptByName(place)) {
        showKeys();
        return say(said(
            QT_TRANSLATE_NOOP("Controls", "Refused: Escape, End and the F keys keep their own meaning.")));
    }
    if (const auto other = places_.takenBesides(side, move, place)) {
        showKeys();
        return say(said(QT_TRANSLATE_NOOP("Controls", "Refused: %1 has that key for %2."))
                       .arg(sideName(other->first), moveName(other->second)));
    }
    if (!chosen.playable()) {
        showKeys();
        return say(said(QT_TRANSLATE_NOOP("Controls", "Refused: that key cannot be used.")));
    }
    // The message names the new key by its label for this keyboard.
    change(chosen, said(QT_TRANSLATE_NOOP("Controls", "%1: %2 is now %3."))
                       .arg(sideName(side), moveName(move), labels_.label(place)));
}

// Defaults and an accepted key both come here: the wait ends, the keys and message are shown, and
// the owner is told through changed_.
void ControlsPage::change(const KeyPlaces& places, const QString& message) {
    choosing_.reset();
    places_ = places;
    showKeys();
    say(message);
    changed_(places_);
}

// Each button says its key, and a screen reader hears whose action it is too.
void ControlsPage::showKeys() {
    for (const Side side : {Side::red, Side::blue})
        for (const Move move : moves) {
            // Only the action waiting for its key compares equal, since an empty choosing_ matches
            // none.
            const bool waiting = choosing_ == Action{side, move};
            const QString key = waiting ? said(QT_TRANSLATE_NOOP("Controls", "press a key"))
                                        : labels_.label(places_.of(side, move));
            QPushButton* button = actionButton(side, move);
            button->setText(key);
            // The visible text is only the key, so the accessible name adds the side and the
            // action.
            button->setAccessibleName(
                said(QT_TRANSLATE_NOOP("Controls", "%1, %2: %3")).arg(sideName(side), moveName(move), key));
        }
}

void ControlsPage::say(const QString& message) { message_->setText(message); }

// Round the page's own buttons only: the game's boxes under it stay out of reach.
void ControlsPage::moveFocus(bool forward) {
    // The order is the one findChildren gives, and it wraps round. Forward from the last goes to
    // the first ((count-1+1) % count), and back from the first goes to the last. With no button
    // focused, the first gets the focus.
    const QList<QPushButton*> order = findChildren<QPushButton*>();
    const qsizetype count = order.size();
    const qsizetype at = order.indexOf(qobject_cast<QPushButton*>(focusWidget()));
    const qsizetype next = at < 0 ? 0 : (at + (forward ? 1 : count - 1)) % count;
    order[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The wait for a key is dropped on closing, so reopening starts clean. The closed hook is
// optional.
void ControlsPage::closePage() {
    choosing_.reset();
    hide();
    if (closed) closed();
}
