// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settable_pad.h"

SettablePad::SettablePad(bool withNode) {
    // When a node is wanted but its path comes back empty, no joystick is attached, so plugged()
    // stays false and id_ stays -1.
    if (withNode && node_.emplace().path().isEmpty()) return;
    // Asks for every standard controller axis and button and no hats; the result is a place in
    // SDL's list, negative on failure.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
    if (joystick_) id_ = SDL_JoystickInstanceID(joystick_);
}

SettablePad::~SettablePad() { unplug(); }

void SettablePad::set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    woke();
}

void SettablePad::setStick(int x, int y) {
    // The cast keeps 16 bits, so 40000 is stored as -25536 and readStick(40000, 0) then fails.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    woke();
}

void SettablePad::woke() {
    if (node_) node_->wake();
}

bool SettablePad::read(SDL_GameControllerButton button, bool down) const {
    return SDL_JoystickGetButton(joystick_, button) == (down ? 1 : 0);
}

bool SettablePad::readStick(int x, int y) const {
    return SDL_JoystickGetAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX) == x &&
           SDL_JoystickGetAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY) == y;
}

// Detached by its place in SDL's list, which moves as pads come and go.
void SettablePad::unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Closed first; every list place is then checked against id_, so a pad whose place shifted is
    // still detached.
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == id_) SDL_JoystickDetachVirtual(index);
    if (node_) node_->close();
}
