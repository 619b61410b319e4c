// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/sdl_library.h"

#include <QLibrary>
#include <optional>

namespace {
// Looks the name up in the library and stores it as the member's own pointer type, so each member
// keeps SDL's declared signature; reports whether the name was found.
template <typename Function>
bool resolve(QLibrary& library, Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(library.resolve(name));
    return function != nullptr;
}

std::optional<SdlLibrary> resolveAll() {
    // Never unloaded: SDL keeps state for the life of the process.
    QLibrary library(QStringLiteral("SDL2-2.0"), 0);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    // Value-initialised, so every member starts as a null pointer.
    SdlLibrary sdl{};
    // The && chain stops at the first name missing, and then nothing is returned: a library
    // lacking any one call counts as absent.
    const bool found = resolve(library, sdl.setHint, "SDL_SetHint") &&
                       resolve(library, sdl.initSubSystem, "SDL_InitSubSystem") &&
                       resolve(library, sdl.quitSubSystem, "SDL_QuitSubSystem") &&
                       resolve(library, sdl.pollEvent, "SDL_PollEvent") &&
                       resolve(library, sdl.open, "SDL_GameControllerOpen") &&
                       resolve(library, sdl.close, "SDL_GameControllerClose") &&
                       resolve(library, sdl.name, "SDL_GameControllerName") &&
                       resolve(library, sdl.joystick, "SDL_GameControllerGetJoystick") &&
                       resolve(library, sdl.instanceId, "SDL_JoystickInstanceID") &&
                       resolve(library, sdl.path, "SDL_JoystickPath");
    if (!found) return std::nullopt;
    return sdl;
}
}  // namespace

const SdlLibrary* SdlLibrary::load() {
    // A function-local static, resolved on the first call only; a failed lookup is kept too, so
    // later calls return null without trying again.
    static const std::optional<SdlLibrary> sdl = resolveAll();
    return sdl ? &*sdl : nullptr;
}
