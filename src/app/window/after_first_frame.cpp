// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;
constexpr auto longestWait = 1s;

// The flush follows the paint events of the same repaint before control goes
// back to the event loop, so a zero timer set during the first paint fires
// once the frame has gone out.
class FirstFrameWait final : public QObject {
public:
    FirstFrameWait(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        window_.installEventFilter(this);
        QTimer::singleShot(longestWait, this, &FirstFrameWait::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrameWait::run);
        }
        return false;
    }

private:
    void run() {
        if (!then_) return;
        std::exchange(then_, nullptr)();
        deleteLater();
    }

    QWidget& window_;
    std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    new FirstFrameWait(window, std::move(then));
}
