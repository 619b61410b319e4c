// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program that plays a sound cue: a command with its own arguments, to
// which the wave file's bare name is added last.
struct SoundPlayer {
    QString program;
    QStringList arguments;
};

// FRONTON_PLAYER, split at blanks, when it names a command; otherwise the first
// of the usual command-line players found on the PATH; none when there is none.
std::optional<SoundPlayer> findSoundPlayer();
