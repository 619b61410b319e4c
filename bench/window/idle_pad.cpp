// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "idle_pad.h"

#include <SDL.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>

#include "app/pads/gamepads.h"

bool plugInIdlePad(Gamepads& pads) {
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
