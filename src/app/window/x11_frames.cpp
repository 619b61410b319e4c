// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/x11_frames.h"

#include <QByteArray>
#include <QtGlobal>
#include <utility>

namespace {
bool setHere = false;
}  // namespace

// A frame is a few small patches, a hundred times a second. Through X shared
// memory Qt waits for the server after every frame, a round trip and two
// thread switches per tick; sending the pixels with the request costs about
// half the processor time.
void sendFramesWithRequests() {
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) return;
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
    setHere = true;
}

// The X11 platform reads the variable once, as it connects; the programs the
// game starts later (the sound player, the browser) are no business of it.
void unsetFramesVariable() {
    if (std::exchange(setHere, false)) qunsetenv("QT_XCB_NO_MITSHM");
}
