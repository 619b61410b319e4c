// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A guest's own key to its own player's move on its own screen: a key event
// into the real window, through its key router to the guest's prediction
// (app/network/own_player_ahead), until the frame that shows blue's sprite at
// its new place has gone to the display server. The host and the link are
// left out: the prediction never waits for them.
// Run it under Xvfb: xvfb-run -a fronton_guest_key_bench [--presses N] [--scale R]

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/network/own_player_ahead.h"
#include "app/network/replica_screen.h"
#include "app/window/game_window.h"
#include "game/side_controls.h"
#include "net/guest_keys.h"
#include "process_usage.h"

namespace {

constexpr Control blueSprite = controlsOf(Side::blue).sprite;

// The guest's room as far as its own keys go: a move of blue's shows ahead.
class GuestKeys final : public NoWindowEvents {
public:
    explicit GuestKeys(OwnPlayerAhead& ahead) : ahead_(ahead) {}
    void keyDown(Key key) override {
        if (const auto hostKey = hostKeyOf(key); hostKey && blueKeys.owns(*hostKey)) ahead_.sent(*hostKey);
    }
    bool bluePlayedByPerson() const override { return true; }

private:
    OwnPlayerAhead& ahead_;
};

// Ends the loop once the first paint after the key is out: the flush follows
// the paint events of one repaint before a zero timer fires.
class FrameOut final : public QObject {
public:
    explicit FrameOut(QEventLoop& loop) : loop_(loop) { qApp->installEventFilter(this); }
    ~FrameOut() override { qApp->removeEventFilter(this); }
    double at = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && at == 0) {
            at = -1;
            QTimer::singleShot(0, this, [this] {
                at = bootClock();
                loop_.quit();
            });
        }
        return false;
    }

private:
    QEventLoop& loop_;
};

void send(QWindow& window, QEvent::Type type, Qt::Key key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// Seconds from the key's event to its frame.
double pressToFrame(GameWindow& window, Qt::Key key) {
    QEventLoop loop;
    FrameOut frame(loop);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    const double start = bootClock();
    send(*window.windowHandle(), QEvent::KeyPress, key);
    loop.exec();
    send(*window.windowHandle(), QEvent::KeyRelease, key);
    return frame.at > 0 ? frame.at - start : 5;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    int presses = 200;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--presses") == 0)
            presses = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--scale") == 0)
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
    QApplication app(argc, argv);
    GameWindow window;
    ReplicaScreen screen(window);
    OwnPlayerAhead ahead(screen, [] { return 150.0; });
    GuestKeys keys(ahead);
    window.attach(keys);
    window.setKeyPreview(true);
    window.showAndActivate();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    // Play on, and blue where the replica last drew it, mid-court.
    screen.setTimerEnabled(true);
    ahead.move(blueSprite, 5000, 9000);

    std::vector<double> seconds;
    int moved = 0;
    for (int i = 0; i < presses; ++i) {
        const QRect before = window.pixelPlace(blueSprite);
        seconds.push_back(pressToFrame(window, i % 2 ? Qt::Key_Right : Qt::Key_Left));
        moved += window.pixelPlace(blueSprite) != before;
    }
    std::printf(
        "guest key to own move on screen, %d presses (%d moved the sprite): median %.2f ms, "
        "90th %.2f ms, most %.2f ms\n",
        presses, moved, percentile(seconds, 0.5) * 1000, percentile(seconds, 0.9) * 1000,
        *std::ranges::max_element(seconds) * 1000);
    return 0;
}
