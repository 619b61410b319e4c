// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

// SDL2's game-controller calls, from the system's library loaded at run time:
// a game without a pad neither waits for it nor carries it, and a system
// without it plays by keyboard.
struct SdlLibrary {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_PollEvent) pollEvent;
    decltype(&SDL_GameControllerOpen) open;
    decltype(&SDL_GameControllerClose) close;
    decltype(&SDL_GameControllerName) name;
    decltype(&SDL_GameControllerGetJoystick) joystick;
    decltype(&SDL_JoystickInstanceID) instanceId;
    decltype(&SDL_JoystickPath) path;

    // The library with every call found, or null; loaded once.
    static const SdlLibrary* load();
};
