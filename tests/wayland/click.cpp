// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks the left button at a point of a wlroots compositor's output, the way
// a mouse would, through a virtual pointer (wlr-virtual-pointer-unstable-v1).
// The headless compositor of the tests has no input device of its own.
//   wayland_click X Y WIDTH HEIGHT
// X and Y in the output's logical pixels, WIDTH and HEIGHT its logical size.
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The protocol's two interfaces, requests in the order the protocol lists
// them; no events. Debian ships no header for it, and it is this small.
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},   {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},   {"axis", "uuf", noTypes},
    {"frame", "", noTypes},       {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes}, {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface virtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, nullptr};
const wl_interface* createTypes[] = {&wl_seat_interface, &virtualPointerInterface};
const wl_message managerRequests[] = {{"create_virtual_pointer", "?on", createTypes},
                                      {"destroy", "", noTypes}};
const wl_interface managerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr};

enum PointerRequest : uint32_t { motionAbsolute = 1, button = 2, frame = 4, destroyPointer = 8 };
constexpr uint32_t destroyManager = 1;
constexpr uint32_t leftButton = 0x110;  // BTN_LEFT
constexpr uint32_t released = 0, pressed = 1;

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    if (std::strcmp(interface, managerInterface.name) == 0)
        globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, 1));
}
void withdrawn(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {announced, withdrawn};

uint32_t milliseconds() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Like wtype's -s: a client hears a new device's events only once it has
// bound the seat's pointer, which it does when told that the seat gained one;
// and it must have heard the click before the device goes again.
void letClientsCatchUp(wl_display* display) {
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

int fail(const char* message) {
    std::fprintf(stderr, "wayland_click: %s\n", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: wayland_click X Y WIDTH HEIGHT\n", stderr);
        return 2;
    }
    uint32_t at[4];
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    if (at[0] >= at[2] || at[1] >= at[3]) return fail("the point lies outside the output");

    wl_display* display = wl_display_connect(nullptr);
    if (!display) return fail("cannot connect to the Wayland display");
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) return fail("the compositor offers no seat or no virtual pointer");

    auto* pointer =
        wl_proxy_marshal_constructor(globals.manager, 0, &virtualPointerInterface, globals.seat, nullptr);
    letClientsCatchUp(display);
    wl_proxy_marshal(pointer, motionAbsolute, milliseconds(), at[0], at[1], at[2], at[3]);
    wl_proxy_marshal(pointer, frame);
    wl_display_roundtrip(display);
    wl_proxy_marshal(pointer, button, milliseconds(), leftButton, pressed);
    wl_proxy_marshal(pointer, frame);
    wl_proxy_marshal(pointer, button, milliseconds(), leftButton, released);
    wl_proxy_marshal(pointer, frame);
    letClientsCatchUp(display);
    wl_proxy_marshal(pointer, destroyPointer);
    wl_proxy_destroy(pointer);
    wl_proxy_marshal(globals.manager, destroyManager);
    wl_proxy_destroy(globals.manager);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
