// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>
#include <QString>
#include <optional>

#include "stand_in_node.h"

// A pad as SDL's virtual joystick driver makes it, with no device behind it:
// the buttons and axes of a standard game controller, set by hand. SDL must
// be listening already. With a node, it also has a stand-in for a device
// node, woken each time the pad is set and closed when it is unplugged.
class SettablePad {
public:
    explicit SettablePad(bool withNode);
    ~SettablePad();
    SettablePad(const SettablePad&) = delete;
    SettablePad& operator=(const SettablePad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    SDL_JoystickID id() const { return id_; }
    // The stand-in node's path, or empty.
    QString node() const { return node_ ? node_->path() : QString(); }
    void set(SDL_GameControllerButton button, bool down);
    void setStick(int x, int y);
    // Whether SDL has read what was set, as it does each time the game reads its pads.
    bool read(SDL_GameControllerButton button, bool down) const;
    bool readStick(int x, int y) const;
    void unplug();

private:
    void woke();

    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
    std::optional<StandInNode> node_;
};
