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
    // The recorder stands before the game from the start, so that a friend
    // can join the match at F2; it records nothing until then, and no socket
    // opens unless someone hosts or joins.
    Recorder recorder(window, platform);
    Game game(recorder, recorder);
    recorder.attach(game);
    HostRoom host(recorder, game, window, platform);
    window.attach(host);
    Joining joining(window, platform, game, host);
    window.setJoinPage([&joining] { joining.showPage(); });
    game.startUp();
    if (options.hostPort) host.open(*options.hostPort);
    if (options.join) joining.join({options.join->host, options.join->port}, options.join->code);
    // Looked for once the first frame is out: it never waits for pads.
    Gamepads pads(window);
    window.setPads({[&pads] { return pads.sidesSaid(); }, [&pads] { pads.swapSides(); }});
    afterFirstFrame(window, [&pads] { pads.watch(); });
    return QApplication::exec();
}
