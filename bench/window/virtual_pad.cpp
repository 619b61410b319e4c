// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtual_pad.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLibrary>

#include "app/pads/gamepads.h"

// Held open for writing, so that the pipe never ends; opened for reading too,
// so that opening it does not wait for a reader.
IdlePadNode::IdlePadNode() {
    const QString path = folder_.filePath(QStringLiteral("event"));
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) == 0)
        writer_ = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (writer_ >= 0) path_ = path;
}

IdlePadNode::~IdlePadNode() {
    if (writer_ >= 0) ::close(writer_);
}

bool plugInVirtualPad(Gamepads& pads) {
    if (!pads.listen()) return false;
    QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    const auto attach =
        reinterpret_cast<decltype(&SDL_JoystickAttachVirtual)>(sdl.resolve("SDL_JoystickAttachVirtual"));
    if (!attach ||
        attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0) < 0)
        return false;
    const QDeadlineTimer deadline(5000);
    while (pads.padCount() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return pads.padCount() == 1;
}
