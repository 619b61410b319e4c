// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "switch_frame.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <chrono>

#include "app/window/game_window.h"
#include "constants/layout.h"
#include "process_usage.h"

namespace {

// Ends the loop once a paint at the awaited size is out: the flush follows
// the paint events of the same repaint before the zero timer fires.
class PaintAtSize final : public QObject {
public:
    PaintAtSize(QWidget& window, QSize size, QEventLoop& loop) : window_(window), size_(size), loop_(loop) {
        window_.installEventFilter(this);
    }
    std::optional<double> flushedAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && window_.size() == size_) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                flushedAt = bootClock();
                loop_.quit();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QSize size_;
    QEventLoop& loop_;
};

}  // namespace

std::optional<double> secondsToFrameAfterSwitch(GameWindow& window, bool fullScreen) {
    const QSize size =
        fullScreen ? window.screen()->geometry().size() : QSize(layout::clientWidth, layout::clientHeight);
    QEventLoop loop;
    const PaintAtSize paint(window, size, loop);
    QTimer::singleShot(std::chrono::seconds(5), &loop, &QEventLoop::quit);
    const double start = bootClock();
    window.setFullScreen(fullScreen);
    loop.exec();
    if (!paint.flushedAt) return std::nullopt;
    return *paint.flushedAt - start;
}
