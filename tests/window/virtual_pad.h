#pragma once

#include <SDL.h>

// A pad as SDL's virtual joystick driver makes it, with no device behind it:
// the buttons and axes of a standard game controller, set by hand. SDL must
// be listening already.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    void set(SDL_GameControllerButton button, bool down);
    void setStick(int x, int y);
    // Whether SDL has read what was set, as it does each time the game reads its pads.
    bool read(SDL_GameControllerButton button, bool down) const;
    bool readStick(int x, int y) const;
    void unplug();

private:
    SDL_Joystick* joystick_ = nullptr;
};
