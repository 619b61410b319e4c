// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/device_node.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QTimer>
#include <cerrno>

std::unique_ptr<DeviceNode> DeviceNode::open(const QString& path, std::chrono::milliseconds rest,
                                             std::function<void()> woken) {
    if (path.isEmpty()) return nullptr;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    return std::make_unique<DeviceNode>(descriptor, rest, std::move(woken));
}

DeviceNode::DeviceNode(int descriptor, std::chrono::milliseconds rest, std::function<void()> woken)
    : descriptor_(descriptor),
      notifier_(descriptor, QSocketNotifier::Read),
      rest_(rest),
      woken_(std::move(woken)) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [this] { woke(); });
}

DeviceNode::~DeviceNode() {
    notifier_.setEnabled(false);
    ::close(descriptor_);
}

void DeviceNode::woke() {
    notifier_.setEnabled(false);
    if (drain())
        QTimer::singleShot(rest_, &notifier_, [this] { notifier_.setEnabled(true); });
    else
        gone_ = true;
    woken_();
}

// Reads away what came, which SDL reads for itself; false once the node ends
// or fails, as it does when the device is pulled out.
bool DeviceNode::drain() {
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(descriptor_, buffer, sizeof buffer);
        if (read > 0 || (read < 0 && errno == EINTR)) continue;
        return read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}
