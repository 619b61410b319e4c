// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "app/pads/device_node.h"
#include "app/pads/joystick_devices.h"
#include "app/pads/pad_press.h"
#include "app/pads/pad_sides.h"
#include "app/pads/sdl_library.h"
#include "app/window/held_repeat.h"

class GameWindow;

// Every pad plugged in, each another hand on player 1's keys, or, while a
// second person plays blue, on one side's (PadSides). Until a pad
// appears nothing runs: the folder of input devices is watched by the kernel
// and the pad library is not loaded. Once loaded it is read when a pad's
// device node has input. It is read ten times a second for a few seconds
// after a device comes, so that a pad is found once the system has set it up,
// and a hundred times a second while a pad has no node to watch.
class Gamepads final : public QObject {
public:
    // Where a pad's input shows: its device node, or none. SDL names it unless
    // told otherwise (the tests' and the bench's stand-ins for a real node).
    using NodeOf = std::function<QString(SDL_JoystickID)>;
    // The kernel's list of input devices is read at start unless another
    // stands in for it (the tests' list, which shows a pad they plug in).
    explicit Gamepads(GameWindow& window, NodeOf nodeOf = {}, QString deviceList = inputClassFolder);
    ~Gamepads() override;

    // Starts watching for pads, and listens if one is plugged in already.
    void watch();
    // Loads the pad library and listens for pads for a while (long enough for
    // the system to set up a device node and its permissions); false when the
    // library or its game-controller part cannot be had.
    bool listen(std::chrono::milliseconds span = std::chrono::seconds(5));

    std::size_t padCount() const { return pads_.size(); }
    // Which pad plays which side with a friend on blue, in the player's language.
    QString sidesSaid() const;
    // The pads' two sides swapped, for the controls page.
    void swapSides();
    bool repeating() const { return repeat_[0].held() || repeat_[1].held(); }
    bool polling() const { return poll_.isActive(); }

private:
    using Directions = std::uint8_t;  // a bit per PadPress direction
    struct Pad {
        SDL_GameController* controller;
        Directions dpad = 0;
        int stickX = 0;
        int stickY = 0;
        std::unique_ptr<DeviceNode> node{};
    };

    void devicesChanged();
    void poll();
    void keepPolling();
    QString nodeOf(SDL_JoystickID id, SDL_GameController* controller) const;
    void handle(const SDL_Event& event);
    void opened(int deviceIndex);
    void closed(SDL_JoystickID id);
    void button(SDL_JoystickID id, int button, bool down);
    void stickMoved(SDL_JoystickID id, int axis, int value);
    Side sideOf(SDL_JoystickID id);
    void tookSide(SDL_JoystickID id, Side side);
    void heldChanged();
    void pressHeld(Side side, Directions directions);
    void press(Side side, PadPress press);

    GameWindow& window_;
    NodeOf nodeOf_;
    QString deviceList_;
    const SdlLibrary* sdl_ = nullptr;
    QFileSystemWatcher devices_;
    QTimer poll_;
    // Each side's held directions repeat on their own.
    std::array<HeldRepeat, 2> repeat_{HeldRepeat([this] { pressHeld(Side::red, held_[0]); }),
                                      HeldRepeat([this] { pressHeld(Side::blue, held_[1]); })};
    QDeadlineTimer listenUntil_;
    std::map<SDL_JoystickID, Pad> pads_;  // in the order they came: SDL counts its ids up
    PadSides sides_;
    std::array<Directions, 2> held_{};
};
