// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

// A stand-in for a pad's device node, which the game watches as it watches a
// real pad's: a pipe that has something to read each time it is woken and
// ends when it is closed, as a pulled-out device's node does. Never woken, it
// is the node of a pad left alone.
class StandInNode {
public:
    StandInNode();
    ~StandInNode();
    StandInNode(const StandInNode&) = delete;
    StandInNode& operator=(const StandInNode&) = delete;

    // Empty when the pipe could not be made.
    QString path() const { return path_; }
    void wake();
    void close();

private:
    QTemporaryDir folder_;
    QString path_;
    int writer_ = -1;
};
