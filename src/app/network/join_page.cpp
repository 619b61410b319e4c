// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/network/join_page.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/window/game_window.h"
#include "app/window/qt_layout.h"

namespace {
// The court shows through, darkened, around the page's panel.
const QColor shade(0, 0, 0, 170);
constexpr layout::Font textFont{10, false};
constexpr layout::Font titleFont{12, true};
constexpr double panelShare = 0.62;  // of the game's width
constexpr int listedRows = 5;        // the games shown without scrolling

QString shownAddress(const JoinAddress& address) {
    return QStringLiteral("%1:%2").arg(QString::fromStdString(address.host)).arg(address.port);
}
}  // namespace

// A child of the window, so Qt deletes it with the window; it stays hidden until open().
JoinPage::JoinPage(GameWindow& window, WindowEvents& game, Join join)
    : QWidget(&window), window_(window), game_(game), join_(std::move(join)) {
    setObjectName(QStringLiteral("joinPage"));
    build();
    hide();
    // Without this filter the page would keep its old size when the window is resized or goes full
    // screen.
    window_.installEventFilter(this);
}

void JoinPage::build() {
    panel_ = new QFrame(this);
    panel_->setFrameShape(QFrame::StyledPanel);
    panel_->setAutoFillBackground(true);
    title_ = new QLabel(QCoreApplication::translate("Join", "Join a friend's game"), panel_);
    auto* gamesLabel = new QLabel(QCoreApplication::translate("Join", "Games on your network:"), panel_);
    games_ = new QListWidget(panel_);
    games_->setObjectName(QStringLiteral("joinGames"));
    games_->setAccessibleName(QCoreApplication::translate("Join", "Games on your network"));
    gamesLabel->setBuddy(games_);
    found_ = new QLabel(panel_);
    found_->setWordWrap(true);
    address_ = lineEdit("joinAddress", QCoreApplication::translate("Join", "Address"),
                        QCoreApplication::translate("Join", "Your friend's address, as HOST or HOST:PORT"));
    code_ = lineEdit("joinCode", QCoreApplication::translate("Join", "Join code"),
                     QCoreApplication::translate(
                         "Join", "The code your friend's screen shows; left empty, it is asked for later"));
    problem_ = new QLabel(panel_);
    problem_->setObjectName(QStringLiteral("joinProblem"));
    problem_->setWordWrap(true);
    problem_->setAccessibleName(QCoreApplication::translate("Join", "Problem"));
    // The label's own palette is copied and only its text colour changed, so the rest of its look
    // is left as it was.
    QPalette warning = problem_->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    problem_->setPalette(warning);

    auto* column = new QVBoxLayout(panel_);
    column->addWidget(title_);
    column->addWidget(gamesLabel);
    column->addWidget(games_);
    column->addWidget(found_);
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("Join", "Address (HOST or HOST:PORT):"), address_);
    form->addRow(QCoreApplication::translate("Join", "Join code:"), code_);
    column->addLayout(form);
    column->addWidget(problem_);
    column->addLayout(buttons());
    (new QVBoxLayout(this))->addWidget(panel_, 0, Qt::AlignCenter);
    setTabOrder(games_, address_);
    setTabOrder(address_, code_);

    // The row indexes finder_'s list directly, which holds because listGames adds one row per game
    // in the same order; row is -1 when the list is empty.
    connect(games_, &QListWidget::currentRowChanged, this, [this](int row) {
        // With no finder, the empty vector puts every row out of range, so the address is left
        // alone.
        const auto games = finder_ ? finder_->games() : std::vector<LanFinder::Game>{};
        if (row >= 0 && static_cast<std::size_t>(row) < games.size())
            address_->setText(shownAddress(games[static_cast<std::size_t>(row)].address));
    });
    // The address is already filled by the row change, so activating a game leaves only the code
    // to type.
    connect(games_, &QListWidget::itemActivated, this, [this] { code_->setFocus(); });
    connect(address_, &QLineEdit::returnPressed, this, [this] { join(); });
    connect(code_, &QLineEdit::returnPressed, this, [this] { join(); });
}

QLineEdit* JoinPage::lineEdit(const char* name, const QString& accessibleName, const QString& description) {
    auto* edit = new QLineEdit(panel_);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessibleName);
    edit->setAccessibleDescription(description);
    return edit;
}

// Join and Cancel, after the code in the tab order.
QHBoxLayout* JoinPage::buttons() {
    auto* join = new QPushButton(QCoreApplication::translate("Join", "Join"), panel_);
    auto* cancel = new QPushButton(QCoreApplication::translate("Join", "Cancel"), panel_);
    // code_ must already exist here, which holds because build() makes it before calling
    // buttons().
    setTabOrder(code_, join);
    setTabOrder(join, cancel);
    // The local button named join hides the member function, hence this->join.
    connect(join, &QPushButton::clicked, this, [this] { this->join(); });
    connect(cancel, &QPushButton::clicked, this, [this] { backToGame(); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(join);
    row->addWidget(cancel);
    return row;
}

void JoinPage::open() {
    // A second open while showing would store one of the page's own fields as the focus to return
    // to.
    if (isVisible()) return;
    // A QPointer, so a widget deleted meanwhile becomes null and backToGame skips it.
    focusBefore_ = QApplication::focusWidget();
    problem_->clear();
    games_->clear();
    // The last address stays, ready to be typed over; a code is good for one try.
    address_->selectAll();
    code_->clear();
    // The finder calls listGames whenever its list changes, and only while the page shows.
    finder_.emplace([this] { listGames(); });
    // Listed once now as well, so the found_ text is right before any game has been heard.
    listGames();
    window_.attach(*this);
    // Sized before show(), so the first paint is already at the game's size.
    fitToGame();
    show();
    raise();
    address_->setFocus(Qt::OtherFocusReason);
}

void JoinPage::backToGame() {
    hide();
    // Resetting the finder stops listening for games once the page is gone.
    finder_.reset();
    window_.attach(game_);
    if (focusBefore_) focusBefore_->setFocus(Qt::OtherFocusReason);
}

// The list again, the game picked still picked; the address typed since is left alone.
void JoinPage::listGames() {
    // Clearing and re-picking would otherwise emit currentRowChanged and overwrite an address
    // typed since.
    const QSignalBlocker quiet(games_);
    // The pick is kept by its whole row text, so a game whose name or address changes is no longer
    // picked.
    const QString picked = games_->currentItem() ? games_->currentItem()->text() : QString();
    games_->clear();
    for (const LanFinder::Game& game : finder_->games())
        games_->addItem(
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(game.hostName), shownAddress(game.address)));
    if (const auto same = games_->findItems(picked, Qt::MatchExactly); !picked.isEmpty() && !same.isEmpty())
        games_->setCurrentItem(same.first());
    // Not listening wins; otherwise the text shows only while no game is listed, and an empty text
    // hides the label.
    found_->setText(
        !finder_->listening()
            ? QCoreApplication::translate("Join", "This computer cannot listen for games on its network.")
        : games_->count() == 0 ? QCoreApplication::translate("Join", "Looking for games on your network…")
                               : QString());
    found_->setVisible(!found_->text().isEmpty());
}

void JoinPage::join() {
    // An address that cannot be read at all is reported as a bad port; an empty host is caught
    // below.
    const auto address = readJoinAddress(address_->text().toStdString());
    if (!address)
        return problem_->setText(
            QCoreApplication::translate("Join", "The port after the colon is a number from 1 to 65535."));
    if (address->host.empty())
        return problem_->setText(QCoreApplication::translate(
            "Join", "Type your friend's address, or pick a game found on your network."));
    // Only spaces are trimmed here; joinProof also trims and ignores case.
    const std::string code = code_->text().trimmed().toStdString();
    // The page goes first, so join_ runs with the window's events going to the game again, not to
    // the page.
    backToGame();
    join_(*address, code);
}

// Escape, which the window hands on as the timeout key, goes back to the game.
void JoinPage::keyDown(Key key) {
    // Every other key is swallowed here, so none reaches the game.
    if (key == Key::timeout) backToGame();
}

void JoinPage::windowClosed() {
    // The game is attached again before it hears that the window closed.
    backToGame();
    game_.windowClosed();
}

// The page covers the game, in the window and in full screen, at the game's size.
bool JoinPage::eventFilter(QObject* watched, QEvent* event) {
    // False lets the window handle its own resize as well.
    if (watched == &window_ && event->type() == QEvent::Resize && isVisible()) fitToGame();
    return false;
}

void JoinPage::fitToGame() {
    const ScreenFit& fit = window_.fit();
    setGeometry(fit.gameArea());
    setFont(fit.font(textFont));
    title_->setFont(fit.font(titleFont));
    // With a line spacing of 16 and a frame of 1, this gives 16 * 5 + 2 + 4 = 86 pixels.
    games_->setFixedHeight(QFontMetrics(font()).lineSpacing() * listedRows + 2 * games_->frameWidth() + 4);
    // A 1000-pixel-wide game area gives a 620-pixel panel.
    panel_->setFixedWidth(static_cast<int>(width() * panelShare));
}

// The whole page is shaded; the panel fills its own background over it.
void JoinPage::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), shade); }
