#include "app/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QInputDialog>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
QString toQString(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

QtPlatform::QtPlatform(QWidget& window) : window_(window), player_(findSoundPlayer()) {
    wake_.setTimerType(Qt::PreciseTimer);
    wake_.setSingleShot(true);
    if (!player_)
        std::fputs("fronton: no sound player found (pw-play, paplay or aplay; or set FRONTON_PLAYER);"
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

std::string QtPlatform::prompt(const std::string& message, const std::string& title,
                               const std::string& answer) {
    bool accepted = false;
    const QString text = QInputDialog::getText(&window_, toQString(title), toQString(message),
                                               QLineEdit::Normal, toQString(answer), &accepted);
    return accepted ? text.toStdString() : std::string();
}

std::optional<std::string> QtPlatform::readFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>{});
    if (file.bad()) return std::nullopt;
    return bytes;
}

bool QtPlatform::writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

// Ends at once, however deep in waits and prompts: no event, tick or pause after this.
void QtPlatform::endProgram() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
