// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/sound_player.h"

#include <QStandardPaths>
#include <array>

namespace {
// The usual players, tried in this order; only aplay gets an argument of its own, so the cue's
// file name always comes after any arguments.
const std::array<SoundPlayer, 3> usualPlayers{{
    {QStringLiteral("pw-play"), {}},
    {QStringLiteral("paplay"), {}},
    {QStringLiteral("aplay"), {QStringLiteral("-q")}},
}};

std::optional<SoundPlayer> fromEnvironment() {
    // Split at single spaces with empty parts skipped: "mpv --no-video" gives program mpv and one
    // argument, while an unset or all-blank variable gives nothing, so the usual players are
    // tried.
    const QStringList words = qEnvironmentVariable("FRONTON_PLAYER").split(QChar(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return std::nullopt;
    return SoundPlayer{words.first(), words.mid(1)};
}
}  // namespace

std::optional<SoundPlayer> findSoundPlayer() {
    // A player named in the environment is used as given, without looking for it on the PATH.
    if (auto chosen = fromEnvironment()) return chosen;
    for (const SoundPlayer& player : usualPlayers)
        if (!QStandardPaths::findExecutable(player.program).isEmpty()) return player;
    return std::nullopt;
}
