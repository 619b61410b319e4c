// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/joystick_devices.h"

#include <QDir>
#include <QFile>
#include <algorithm>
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

// Names are matched by their start, not by QDir's wildcards: those compile a
// regular expression, which brings in half a megabyte of PCRE2 for good.
bool joystickListed(const QString& classFolder) {
    const QDir folder(classFolder);
    const QStringList devices = folder.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    const auto named = [](const QString& device, QLatin1StringView start) {
        return device.startsWith(start, Qt::CaseInsensitive);
    };
    if (std::ranges::any_of(devices,
                            [&](const QString& device) { return named(device, QLatin1StringView("js")); }))
        return true;
    for (const QString& device : devices) {
        if (!named(device, QLatin1StringView("input"))) continue;
        QFile keys(folder.filePath(device + QStringLiteral("/capabilities/key")));
        if (keys.open(QIODevice::ReadOnly) && hasJoystickButtons(keys.readAll())) return true;
    }
    return false;
}
