// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

// Notes when the window's first frame is out: its first paint event has been
// handled and the repaint that it belongs to has flushed the picture to the
// display server.
class FirstFrame final : public QObject {
public:
    // `painted` runs once, when the frame is out.
    FirstFrame(QWidget& window, std::function<void()> painted);

    // On the boot clock (process_usage.h).
    std::optional<double> paintedAt() const { return paintedAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> painted_;
    bool paintSeen_ = false;
    std::optional<double> paintedAt_;
};

// One line for bench/run-benchmarks to read: "NAME first frame: from process
// start S ms, from main() M ms", the two spans given in seconds.
void printFirstFrame(const char* name, double fromProcessStart, double fromMain);
