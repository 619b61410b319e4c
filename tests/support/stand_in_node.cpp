// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stand_in_node.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>

// Held open for writing, so that the pipe ends only when closed; opened for
// reading too, so that opening it does not wait for a reader.
StandInNode::StandInNode() {
    const QString path = folder_.filePath(QStringLiteral("event"));
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) == 0)
        writer_ = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (writer_ >= 0) path_ = path;
}

StandInNode::~StandInNode() { close(); }

void StandInNode::wake() {
    if (writer_ >= 0) (void)!::write(writer_, "e", 1);
}

void StandInNode::close() {
    if (writer_ >= 0) ::close(writer_);
    writer_ = -1;
}
