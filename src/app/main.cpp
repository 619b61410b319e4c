// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <optional>

#include "app/desktop/command_line.h"
#include "app/desktop/qt_platform.h"
#include "app/desktop/translations.h"
#include "app/network/host_room.h"
#include "app/network/joining.h"
#include "app/pads/gamepads.h"
#include "app/screen_reader/window_accessibility.h"
#include "app/window/after_first_frame.h"
#include "app/window/game_window.h"
#include "app/window/kept_controls.h"
#include "app/window/x11_frames.h"
#include "game/game.h"
#include "net/recorder.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("fronton"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FRONTON_VERSION));
    const CommandLine options = readCommandLine(argc, argv);
    sendFramesWithRequests();

    QApplication app(argc, argv);
    unsetFramesVariable();
    const Translations translations;
    // On Wayland the desktop finds the window's icon and name through its
    // desktop entry (packaging/), named after the game's id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Fronton"));
    WindowAccessibility accessibility;
    GameWindow window(accessibility);
    window.setFullScreen(options.fullScreen);
    QtPlatform platform(window);
    keepControls(window, platform);
    // Only a host records its game, and only a host or a guest opens a socket.
    std::optional<Recorder> recorder;
    if (options.hostPort) recorder.emplace(window, platform);
    Game game(recorder ? static_cast<Window&>(*recorder) : window,
              recorder ? static_cast<Platform&>(*recorder) : platform);
    std::optional<HostRoom> host;
    if (recorder) {
        recorder->attach(game);
        host.emplace(*recorder, window, platform);
        window.attach(*host);
        host->open(*options.hostPort);
    } else {
        window.attach(game);
    }
    Joining joining(window, platform, game);
    // A host's game is not a guest's too.
    if (!host) window.setJoinPage([&joining] { joining.showPage(); });
    game.startUp();
    if (options.join) joining.join({options.join->host, options.join->port}, options.join->code);
    // Looked for once the first frame is out: it never waits for pads.
    Gamepads pads(window);
    window.setPads({[&pads] { return pads.sidesSaid(); }, [&pads] { pads.swapSides(); }});
    afterFirstFrame(window, [&pads] { pads.watch(); });
    return QApplication::exec();
}
