// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "idle_pad.h"

#include <SDL.h>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <chrono>

#include "app/pads/gamepads.h"

bool plugInIdlePad(Gamepads& pads) {
    if (!pads.listen()) return false;
    QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    const auto attach =
        reinterpret_cast<decltype(&SDL_JoystickAttachVirtual)>(sdl.resolve("SDL_JoystickAttachVirtual"));
    if (!attach ||
        attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0) < 0)
        return false;
    // Waits in an event loop: processEvents with a time limit never sleeps,
    // and spun for as long as the game took to find the pad.
    QEventLoop loop;
    QTimer found;
    QObject::connect(&found, &QTimer::timeout, &loop, [&] {
        if (pads.padCount() > 0) loop.quit();
    });
    found.start(std::chrono::milliseconds(10));
    QTimer::singleShot(std::chrono::seconds(5), &loop, &QEventLoop::quit);
    loop.exec();
    return pads.padCount() == 1;
}
