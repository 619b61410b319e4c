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

JoinPage::JoinPage(GameWindow& window, WindowEvents& game, Join join)
    : QWidget(&window), window_(window), game_(game), join_(std::move(join)) {
    setObjectName(QStringLiteral("joinPage"));
    build();
    hide();
    window_.installEventFilter(this);
}

void JoinPage::build() {
    auto* panel = panel_ = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* title = title_ = new QLabel(QCoreApplication::translate("Join", "Join a friend's game"), panel);
    auto* gamesLabel = new QLabel(QCoreApplication::translate("Join", "Games on your network:"), panel);
    games_ = new QListWidget(panel);
    games_->setObjectName(QStringLiteral("joinGames"));
    games_->setAccessibleName(QCoreApplication::translate("Join", "Games on your network"));
    gamesLabel->setBuddy(games_);
    found_ = new QLabel(panel);
    found_->setWordWrap(true);
    address_ = new QLineEdit(panel);
    address_->setObjectName(QStringLiteral("joinAddress"));
    address_->setAccessibleName(QCoreApplication::translate("Join", "Address"));
    address_->setAccessibleDescription(
        QCoreApplication::translate("Join", "Your friend's address, as HOST or HOST:PORT"));
    code_ = new QLineEdit(panel);
    code_->setObjectName(QStringLiteral("joinCode"));
    code_->setAccessibleName(QCoreApplication::translate("Join", "Join code"));
    code_->setAccessibleDescription(QCoreApplication::translate(
        "Join", "The code your friend's screen shows; left empty, it is asked for later"));
    problem_ = new QLabel(panel);
    problem_->setObjectName(QStringLiteral("joinProblem"));
    problem_->setWordWrap(true);
    problem_->setAccessibleName(QCoreApplication::translate("Join", "Problem"));
    QPalette warning = problem_->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    problem_->setPalette(warning);
    auto* joinButton = new QPushButton(QCoreApplication::translate("Join", "Join"), panel);
    auto* cancelButton = new QPushButton(QCoreApplication::translate("Join", "Cancel"), panel);

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("Join", "Address (HOST or HOST:PORT):"), address_);
    form->addRow(QCoreApplication::translate("Join", "Join code:"), code_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(joinButton);
    buttons->addWidget(cancelButton);
    auto* column = new QVBoxLayout(panel);
    for (QWidget* w : {static_cast<QWidget*>(title), static_cast<QWidget*>(gamesLabel),
                       static_cast<QWidget*>(games_), static_cast<QWidget*>(found_)})
        column->addWidget(w);
    column->addLayout(form);
    column->addWidget(problem_);
    column->addLayout(buttons);
    auto* page = new QVBoxLayout(this);
    page->addWidget(panel, 0, Qt::AlignCenter);

    setTabOrder(games_, address_);
    setTabOrder(address_, code_);
    setTabOrder(code_, joinButton);
    setTabOrder(joinButton, cancelButton);
    connect(games_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && finder_ && static_cast<std::size_t>(row) < finder_->games().size())
            address_->setText(shownAddress(finder_->games()[static_cast<std::size_t>(row)].address));
    });
    connect(games_, &QListWidget::itemActivated, this, [this] { code_->setFocus(); });
    connect(address_, &QLineEdit::returnPressed, this, [this] { join(); });
    connect(code_, &QLineEdit::returnPressed, this, [this] { join(); });
    connect(joinButton, &QPushButton::clicked, this, [this] { join(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { close(); });
}

void JoinPage::open() {
    if (isVisible()) return;
    focusBefore_ = QApplication::focusWidget();
    problem_->clear();
    games_->clear();
    // The last address stays, ready to be typed over; a code is good for one try.
    address_->selectAll();
    code_->clear();
    finder_.emplace([this] { listGames(); });
    listGames();
    window_.attach(*this);
    fitToGame();
    show();
    raise();
    address_->setFocus(Qt::OtherFocusReason);
}

void JoinPage::close() {
    hide();
    finder_.reset();
    window_.attach(game_);
    if (focusBefore_) focusBefore_->setFocus(Qt::OtherFocusReason);
}

// The list again, the game picked still picked; the address typed since is left alone.
void JoinPage::listGames() {
    const QSignalBlocker quiet(games_);
    const QString picked = games_->currentItem() ? games_->currentItem()->text() : QString();
    games_->clear();
    for (const LanFinder::Game& game : finder_->games())
        games_->addItem(
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(game.hostName), shownAddress(game.address)));
    if (const auto same = games_->findItems(picked, Qt::MatchExactly); !picked.isEmpty() && !same.isEmpty())
        games_->setCurrentItem(same.first());
    found_->setText(
        !finder_->listening()
            ? QCoreApplication::translate("Join", "This computer cannot listen for games on its network.")
        : games_->count() == 0 ? QCoreApplication::translate("Join", "Looking for games on your network…")
                               : QString());
    found_->setVisible(!found_->text().isEmpty());
}

void JoinPage::join() {
    const auto address = readJoinAddress(address_->text().toStdString());
    if (!address)
        return problem_->setText(
            QCoreApplication::translate("Join", "The port after the colon is a number from 1 to 65535."));
    if (address->host.empty())
        return problem_->setText(QCoreApplication::translate(
            "Join", "Type your friend's address, or pick a game found on your network."));
    const std::string code = code_->text().trimmed().toStdString();
    close();
    join_(*address, code);
}

// Escape, which the window hands on as the timeout key, goes back to the game.
void JoinPage::keyDown(Key key) {
    if (key == Key::timeout) close();
}

void JoinPage::windowClosed() {
    close();
    game_.windowClosed();
}

// The page covers the game, in the window and in full screen, at the game's size.
bool JoinPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize && isVisible()) fitToGame();
    return false;
}

void JoinPage::fitToGame() {
    setGeometry(window_.fit().gameArea());
    const auto scaled = [factor = window_.fit().factor()](layout::Font font) {
        QFont shown = uiFont(font);
        shown.setPixelSize(qRound(shown.pixelSize() * factor));
        return shown;
    };
    setFont(scaled(textFont));
    title_->setFont(scaled(titleFont));
    games_->setFixedHeight(QFontMetrics(font()).lineSpacing() * listedRows + 2 * games_->frameWidth() + 4);
    panel_->setFixedWidth(static_cast<int>(width() * panelShare));
}

void JoinPage::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), shade); }
