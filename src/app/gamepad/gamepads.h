#pragma once

#include <QDeadlineTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <map>

#include "app/gamepad/pad_press.h"
#include "app/gamepad/sdl_library.h"

class GameWindow;

// Every pad plugged in, each another hand on player 1's keys. Until a pad
// appears nothing runs: the folder of input devices is watched by the kernel
// and the pad library is not loaded. Once loaded it is read a hundred times a
// second while a pad is there, and for a few seconds after a device comes, so
// that a pad is found once the system has set it up.
class Gamepads final : public QObject {
public:
    explicit Gamepads(GameWindow& window);
    ~Gamepads() override;

    // Starts watching for pads, and listens if one is plugged in already.
    void watch();
    // Loads the pad library and listens for pads for a while; false when the
    // library or its game-controller part cannot be had.
    bool listen();

    std::size_t padCount() const { return pads_.size(); }
    bool repeating() const { return repeat_.isActive(); }

private:
    using Directions = std::uint8_t;  // a bit per PadPress direction
    struct Pad {
        SDL_GameController* controller;
        Directions dpad = 0;
        Directions stick = 0;
        int stickX = 0;
        int stickY = 0;
    };

    void devicesChanged();
    void poll();
    void handle(const SDL_Event& event);
    void opened(int deviceIndex);
    void closed(SDL_JoystickID id);
    void button(SDL_JoystickID id, int button, bool down);
    void stickMoved(SDL_JoystickID id, int axis, int value);
    void heldChanged();
    void pressHeld(Directions directions);
    void press(PadPress press);

    GameWindow& window_;
    const SdlLibrary* sdl_ = nullptr;
    QFileSystemWatcher devices_;
    QTimer poll_;
    QTimer repeat_;
    QDeadlineTimer listenUntil_;
    std::map<SDL_JoystickID, Pad> pads_;
    Directions held_ = 0;
};
