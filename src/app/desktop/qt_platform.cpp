// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/qt_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
QString toQString(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

QtPlatform::QtPlatform(QWidget& window) : window_(window), player_(findSoundPlayer()) {
    wake_.setTimerType(Qt::PreciseTimer);
    wake_.setSingleShot(true);
    if (!player_)
        std::fputs(
            "fronton: no sound player found (pw-play, paplay or aplay; or set FRONTON_PLAYER);"
            " the game plays silently\n",
            stderr);
}

double QtPlatform::clock() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void QtPlatform::randomize() {
    random_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// The top 53 bits make a double in [0, 1) with every value equally likely.
double QtPlatform::rnd() { return std::ldexp(static_cast<double>(random_() >> 11), -53); }

void QtPlatform::beep() { QApplication::beep(); }

// Sleeps in the event loop until an event comes or a precise timer wakes it
// at the deadline; a deadline already passed only handles what is pending.
// The kernel may end a sleep late by a thousandth of its length, 20 ms on the
// intro's wait, so a long wait is slept in short naps; the caller's loop goes
// on sleeping until its deadline. An event (the tick timer's, a key) ends a
// step of the wait early: the next step keeps the wake-up already set unless
// it needs an earlier one.
void QtPlatform::pumpEvents(double deadline) {
    constexpr double longestNap = 0.1;
    const double now = clock();
    if (deadline <= now) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    const double wakeAt = std::min(deadline, now + longestNap);
    if (!wake_.isActive() || wakeAt < wakeAt_) {
        wake_.start(static_cast<int>(std::ceil((wakeAt - now) * 1000)));
        wakeAt_ = wakeAt;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtPlatform::launchCue(const std::string& wav) {
    if (!player_) return;
    QProcess::startDetached(player_->program, player_->arguments + QStringList{toQString(wav)},
                            QDir::currentPath());
}

void QtPlatform::openAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(toQString(address)));
}

std::string QtPlatform::translate(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

namespace {

// Wide enough for the window manager to show the whole title: its text in the
// application's font made bold, as title bars commonly draw it, and the room
// of the title bar's buttons and margins beside it.
int titleBarWidth(const QString& title) {
    constexpr int buttonsAndMargins = 160;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + buttonsAndMargins;
}

}  // namespace

// The game's window sees the prompt's keys first, as its own, for the
// full-screen key; every other key is the prompt's.
std::string QtPlatform::prompt(const std::string& message, const std::string& title,
                               const std::string& answer) {
    QInputDialog dialog(&window_);
    dialog.setWindowTitle(toQString(title));
    dialog.setLabelText(toQString(message));
    dialog.setTextValue(toQString(answer));
    // The dialog's layout sets its least size from the field's.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(titleBarWidth(dialog.windowTitle()));
    dialog.winId();
    dialog.windowHandle()->installEventFilter(&window_);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

namespace {

std::optional<std::string> readSmallRegularFile(int fd, std::size_t mostBytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(mostBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const auto n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    if (got > mostBytes) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

// Nothing at the name, a link to nothing, or a regular file that may be
// written: a file made read-only stays as it is, as it did before the writes
// went through a temporary file.
bool replaceable(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) && ::access(name.c_str(), W_OK) == 0;
    return errno == ENOENT;
}

// The flush is checked here, for commit would rename a file that a failed
// flush left short. An uncommitted file is removed as it goes. Where the
// folder refuses the temporary file, the file itself is written in place.
bool saveWhole(const std::string& name, const std::string& bytes) {
    QSaveFile file(toQString(name));
    file.setDirectWriteFallback(true);
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.flush() &&
           file.commit();
}

}  // namespace

// Opened without waiting, so that a FIFO at the name cannot hold the game up;
// only a regular file is read, and never more than the bound.
std::optional<std::string> QtPlatform::readFile(const std::string& name, std::size_t mostBytes) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    auto bytes = readSmallRegularFile(fd, mostBytes);
    ::close(fd);
    return bytes;
}

// The whole line goes to a temporary file in the same folder, which is synced
// and renamed over the old one: whatever cuts the write short, the file is the
// old one or the complete new one. In a folder the player cannot write, a
// file the player can write is written in place, as it always was before.
// A folder, a FIFO or a device at the name is left as it is.
bool QtPlatform::writeFile(const std::string& name, const std::string& bytes) {
    if (!replaceable(name)) return false;
    // Over a file-size limit the write fails instead of ending the program.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const bool written = saveWhole(name, bytes);
    std::signal(SIGXFSZ, previous);
    return written;
}

// A link to nothing is something: writing there would write its target.
bool QtPlatform::nothingAt(const std::string& name) {
    struct stat status {};
    return ::lstat(name.c_str(), &status) != 0 && errno == ENOENT;
}

// The offset always as hours and minutes, "+00:00" rather than "Z" in UTC:
// the form spreadsheets read alike for every zone.
std::string QtPlatform::localDateTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const int offsetMinutes = now.offsetFromUtc() / 60;
    const int away = std::abs(offsetMinutes);
    return now.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
        .append(offsetMinutes < 0 ? u'-' : u'+')
        .append(QStringLiteral("%1:%2").arg(away / 60, 2, 10, QChar(u'0')).arg(away % 60, 2, 10, QChar(u'0')))
        .toStdString();
}

void QtPlatform::report(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Ends at once, however deep in waits and prompts: no event, tick or pause after this.
void QtPlatform::endProgram() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
