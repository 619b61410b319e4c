// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

class Gamepads;

// The virtual pad's stand-in for a device node, as the game watches a real
// pad's: a pipe that nobody writes to and that never ends, as the node of a
// pad left alone.
class IdlePadNode {
public:
    IdlePadNode();
    ~IdlePadNode();
    IdlePadNode(const IdlePadNode&) = delete;
    IdlePadNode& operator=(const IdlePadNode&) = delete;

    QString path() const { return path_; }

private:
    QTemporaryDir folder_;
    QString path_;
    int writer_ = -1;
};

// Has the game's pads listen and plugs in one pad of SDL's virtual joystick
// driver, which needs no device; returns once the game has it, false when
// SDL2 cannot be had. SDL is reached as the game reaches it, at run time, so
// that a run without a pad loads nothing of it.
bool plugInVirtualPad(Gamepads& pads);
