// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the kernel lists input devices and makes their nodes.
inline const QString inputDeviceFolder = QStringLiteral("/dev/input");
inline const QString inputClassFolder = QStringLiteral("/sys/class/input");

// Whether the kernel lists a joystick or a pad among the input devices (a
// joystick node, or a device with joystick or pad buttons). Read from what
// the kernel shows every user, so that nothing is opened and no pad library
// is loaded to find out.
bool joystickListed(const QString& classFolder = inputClassFolder);
