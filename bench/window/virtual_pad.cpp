#include "virtual_pad.h"

#include <QDeadlineTimer>
#include <QLibrary>
#include <QCoreApplication>
#include <SDL.h>

#include "app/gamepad/gamepads.h"

bool plugInVirtualPad(Gamepads& pads) {
    if (!pads.listen()) return false;
    QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    const auto attach =
        reinterpret_cast<decltype(&SDL_JoystickAttachVirtual)>(sdl.resolve("SDL_JoystickAttachVirtual"));
    if (!attach || attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0) < 0)
        return false;
    const QDeadlineTimer deadline(5000);
    while (pads.padCount() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return pads.padCount() == 1;
}
