// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/joystick_devices.h"

#include <QDir>
#include <QFile>
#include <climits>

namespace {
// The kernel's first joystick button and the end of the pad buttons
// (BTN_JOYSTICK 0x120 up to BTN_DIGI 0x140).
constexpr int firstJoystickButton = 0x120;
constexpr int endOfPadButtons = 0x140;
constexpr int bitsPerWord = sizeof(unsigned long) * CHAR_BIT;

// The key bitmap is printed as words in hexadecimal, the highest first.
bool hasJoystickButtons(const QByteArray& keyBitmap) {
    const QList<QByteArray> words = keyBitmap.trimmed().split(' ');
    for (int bit = firstJoystickButton; bit < endOfPadButtons; ++bit) {
        const qsizetype word = bit / bitsPerWord;
        if (word >= words.size()) return false;
        const unsigned long value = words[words.size() - 1 - word].toULong(nullptr, 16);
        if (value & (1UL << (bit % bitsPerWord))) return true;
    }
    return false;
}
}  // namespace

bool joystickListed(const QString& classFolder) {
    const QDir folder(classFolder);
    if (!folder.entryList({QStringLiteral("js*")}, QDir::Dirs | QDir::System).isEmpty()) return true;
    for (const QString& device : folder.entryList({QStringLiteral("input*")}, QDir::Dirs | QDir::System)) {
        QFile keys(folder.filePath(device + QStringLiteral("/capabilities/key")));
        if (keys.open(QIODevice::ReadOnly) && hasJoystickButtons(keys.readAll())) return true;
    }
    return false;
}
