// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pads/gamepads.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "app/window/game_window.h"

namespace {
using namespace std::chrono_literals;

// A pad the game cannot be woken for is read as often as the game ticks.
constexpr auto readInterval = 10ms;
// Looking for a device coming: a pad found a tenth of a second late is
// found before anyone can use it, at a tenth of the reads.
constexpr auto lookInterval = 100ms;
// A quarter of the stick's travel: a worn stick resting off centre stays still.
constexpr int stickDeadZone = 32768 / 4;

std::size_t index(Side side) { return static_cast<std::size_t>(side); }

const char* nameOf(Side side) { return side == Side::red ? "red" : "blue"; }

std::uint8_t bit(PadPress direction) { return std::uint8_t(1u << static_cast<unsigned>(direction)); }

std::uint8_t directionOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return bit(PadPress::left);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return bit(PadPress::up);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return bit(PadPress::right);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return bit(PadPress::down);
    default: return 0;
    }
}

std::optional<PadPress> pressOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadPress::a;
    case SDL_CONTROLLER_BUTTON_B: return PadPress::b;
    case SDL_CONTROLLER_BUTTON_START: return PadPress::start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadPress::back;
    case SDL_CONTROLLER_BUTTON_Y: return PadPress::y;
    default: return std::nullopt;
    }
}

// Each axis on its own, so that a diagonal holds both arrows.
std::uint8_t stickDirections(int x, int y) {
    std::uint8_t held = 0;
    if (x < -stickDeadZone) held |= bit(PadPress::left);
    if (x > stickDeadZone) held |= bit(PadPress::right);
    if (y < -stickDeadZone) held |= bit(PadPress::up);
    if (y > stickDeadZone) held |= bit(PadPress::down);
    return held;
}

// SDL opens the session bus as it starts, which pads never need: where none
// runs, that would start one, and a bus that hangs would hold the game up.
// The bus is out of its sight while it starts, and SDL leaves it alone after.
bool initWithoutSessionBus(const SdlLibrary& sdl) {
    constexpr const char* variable = "DBUS_SESSION_BUS_ADDRESS";
    const std::optional<QByteArray> address =
        qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
    qputenv(variable, "disabled:");
    const bool started = sdl.initSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    address ? qputenv(variable, *address) : qunsetenv(variable);
    return started;
}
}  // namespace

Gamepads::Gamepads(GameWindow& window, NodeOf nodeOf, QString deviceList)
    : window_(window),
      nodeOf_(std::move(nodeOf)),
      deviceList_(std::move(deviceList)),
      sides_([this](SDL_JoystickID id, Side side) { tookSide(id, side); }) {
    connect(&devices_, &QFileSystemWatcher::directoryChanged, this, &Gamepads::devicesChanged);
    connect(&poll_, &QTimer::timeout, this, &Gamepads::poll);
}

Gamepads::~Gamepads() {
    if (!sdl_) return;
    for (const auto& [id, pad] : pads_) sdl_->close(pad.controller);
    sdl_->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Without the folder (a sandbox, no devices) the game plays by keyboard.
void Gamepads::watch() {
    devices_.addPath(inputDeviceFolder);
    if (joystickListed(deviceList_)) listen();
}

void Gamepads::devicesChanged() { listen(); }

bool Gamepads::listen(std::chrono::milliseconds span) {
    if (!sdl_) {
        const SdlLibrary* sdl = SdlLibrary::load();
        if (!sdl) return false;
        // The game keeps its own answer to SIGINT and SIGTERM.
        sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!initWithoutSessionBus(*sdl)) return false;
        sdl_ = sdl;
    }
    listenUntil_.setRemainingTime(span);
    // Read at least once, however short the span.
    if (!poll_.isActive()) poll_.start(lookInterval);
    return true;
}

void Gamepads::poll() {
    SDL_Event event;
    while (sdl_->pollEvent(&event)) handle(event);
    keepPolling();
}

// Read on a timer only while a device may still show up, or while a pad has
// no node that wakes the game for it; often only for the latter.
void Gamepads::keepPolling() {
    const bool unwatched = std::ranges::any_of(
        pads_, [](const auto& pad) { return !pad.second.node || !pad.second.node->watching(); });
    if (!unwatched && listenUntil_.hasExpired()) return poll_.stop();
    const auto interval = unwatched ? readInterval : lookInterval;
    if (poll_.intervalAsDuration() != interval) poll_.setInterval(interval);
    if (!poll_.isActive()) poll_.start();
}

QString Gamepads::nodeOf(SDL_JoystickID id, SDL_GameController* controller) const {
    if (nodeOf_) return nodeOf_(id);
    const char* path = sdl_->path(sdl_->joystick(controller));
    return path ? QFile::decodeName(path) : QString();
}

void Gamepads::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: return opened(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return closed(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION: return stickMoved(event.caxis.which, event.caxis.axis, event.caxis.value);
    default: return;
    }
}

void Gamepads::opened(int deviceIndex) {
    SDL_GameController* controller = sdl_->open(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID id = sdl_->instanceId(sdl_->joystick(controller));
    const auto [pad, added] = pads_.try_emplace(id, Pad{controller});
    if (!added) return sdl_->close(controller);
    sides_.plugged(id);
    // Read from the event loop, not from the node's wake-up: reading may close the pad.
    pad->second.node = DeviceNode::open(nodeOf(id, controller), readInterval, [this] {
        QMetaObject::invokeMethod(this, &Gamepads::poll, Qt::QueuedConnection);
    });
    const char* name = sdl_->name(controller);
    std::fprintf(stderr, "fronton: gamepad connected: %s\n", name ? name : "unnamed");
}

// Whatever the pad held is let go with it.
void Gamepads::closed(SDL_JoystickID id) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    const char* name = sdl_->name(pad->second.controller);
    std::fprintf(stderr, "fronton: gamepad disconnected: %s\n", name ? name : "unnamed");
    sdl_->close(pad->second.controller);
    pads_.erase(pad);
    sides_.unplugged(id);
    heldChanged();
}

void Gamepads::button(SDL_JoystickID id, int button, bool down) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    if (const Directions direction = directionOf(button)) {
        Directions& dpad = pad->second.dpad;
        dpad = down ? dpad | direction : dpad & ~direction;
        return heldChanged();
    }
    if (const auto pressed = pressOf(button); pressed && down) press(sideOf(id), *pressed);
}

void Gamepads::stickMoved(SDL_JoystickID id, int axis, int value) {
    const auto pad = pads_.find(id);
    if (pad == pads_.end()) return;
    Pad& p = pad->second;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        p.stickX = value;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        p.stickY = value;
    else
        return;
    heldChanged();
}

Side Gamepads::sideOf(SDL_JoystickID id) { return sides_.sideOf(id, window_.bluePlayedByPerson()); }

// Pads are counted in the order they came, as the log names them.
QString Gamepads::sidesSaid() const {
    if (pads_.empty()) return QCoreApplication::translate("Controls", "No pad is plugged in.");
    const auto sides = sides_.sidesWithAFriend();
    QStringList said;
    int number = 0;
    for (const auto& pad : pads_) {
        ++number;
        const auto side = std::ranges::find(sides, pad.first, &std::pair<PadSides::PadId, Side>::first);
        if (side == sides.end())
            said += QCoreApplication::translate("Controls", "pad %1 helps red").arg(number);
        else if (side->second == Side::red)
            said += QCoreApplication::translate("Controls", "pad %1 plays red").arg(number);
        else
            said += QCoreApplication::translate("Controls", "pad %1 plays blue").arg(number);
    }
    return QCoreApplication::translate("Controls",
                                       "Pads: alone, every pad plays red; with a friend on blue, %1.")
        .arg(said.join(QStringLiteral(", ")));
}

void Gamepads::swapSides() {
    sides_.swapSides();
    heldChanged();
}

void Gamepads::tookSide(SDL_JoystickID id, Side side) {
    const char* name = sdl_->name(pads_.at(id).controller);
    std::fprintf(stderr, "fronton: gamepad plays %s: %s\n", nameOf(side), name ? name : "unnamed");
}

// A direction newly held anywhere on a side is pressed at once and repeats
// after the delay, with every other direction that side holds; nothing held,
// nothing repeats. The sides repeat on their own, so one never cuts the other short.
void Gamepads::heldChanged() {
    std::array<Directions, 2> held{};
    for (auto& [id, pad] : pads_)
        held[index(sideOf(id))] |= pad.dpad | stickDirections(pad.stickX, pad.stickY);
    for (Side side : {Side::red, Side::blue}) {
        const std::size_t i = index(side);
        const Directions newlyHeld = held[i] & ~held_[i];
        held_[i] = held[i];
        if (!held_[i]) {
            repeat_[i].released();
        } else if (newlyHeld) {
            pressHeld(side, newlyHeld);
            repeat_[i].pressed();
        }
    }
}

void Gamepads::pressHeld(Side side, Directions directions) {
    for (PadPress direction : {PadPress::left, PadPress::up, PadPress::right, PadPress::down})
        if (directions & bit(direction)) press(side, direction);
}

// Handed on from the event loop, not from here: an answer to the quit prompt
// comes while the prompt waits in a loop of its own, and the pads are read there too.
void Gamepads::press(Side side, PadPress pressed) {
    QMetaObject::invokeMethod(
        this, [this, side, pressed] { deliverPadPress(pressed, side, window_); }, Qt::QueuedConnection);
}
