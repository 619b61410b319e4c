// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSocketNotifier>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

// A pad's device node, opened only to be woken when the pad has input: SDL
// reads that input through a descriptor of its own. It wakes at most once a
// rest, so that a pad that reports all the time costs no more than reading
// it at that rate, and a pad left alone costs nothing.
class DeviceNode final {
public:
    // Null when the node cannot be opened (no node, no permission).
    static std::unique_ptr<DeviceNode> open(const QString& path, std::chrono::milliseconds rest,
                                            std::function<void()> woken);
    DeviceNode(int descriptor, std::chrono::milliseconds rest, std::function<void()> woken);
    ~DeviceNode();
    DeviceNode(const DeviceNode&) = delete;
    DeviceNode& operator=(const DeviceNode&) = delete;

    // False once the node has nothing more to give: the device is gone.
    bool watching() const { return !gone_; }

private:
    void woke();
    bool drain();

    int descriptor_;
    QSocketNotifier notifier_;
    std::chrono::milliseconds rest_;
    std::function<void()> woken_;
    bool gone_ = false;
};
