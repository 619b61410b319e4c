// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <functional>

// A key or a pad's direction held down, repeated as the desktop repeats a
// held key: the first repeat after the delay, the others at the desktop's rate.
class HeldRepeat final {
public:
    explicit HeldRepeat(std::function<void()> repeat);

    // Pressed just now: the first repeat waits the whole delay again.
    void pressed();
    void released() { timer_.stop(); }
    bool held() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> repeat_;
};
