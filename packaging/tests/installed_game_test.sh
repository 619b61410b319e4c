#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game installed from the Debian package, started as a player starts it:
# the command in /usr/games shows the window, gives a new game folder its
# settings file and the cue files shipped in the package, and ends with status
# 0 on End and Y. Runs in an X server of its own (lib.sh), with a new HOME.
#   installed_game_test.sh
export FRONTON_GAME=/usr/games/fronton
source "$(dirname "$0")/../../tests/e2e/lib.sh"
maker=/usr/libexec/fronton/make-cue-pack
packs=/usr/share/games/fronton/cues

step "--version gives the package's version"
said=$("$game" --version 2>&1)
[ "$said" = "fronton $(dpkg-query -W -f='${Version}' fronton)" ] || fail "--version says: $said"

step "the window shows for a player with a new home"
home=$work/home
mkdir "$home"
errors=$work/game.stderr
folder=$home # started from there; the command moves into the game folder
start_game env -u XDG_DATA_HOME HOME="$home"
folder=$home/.local/share/fronton

step "the game folder holds the default settings and the package's English cues"
wait_for 10 settings_hold "$default_settings" || expect_settings "$default_settings"
for language in $("$maker" --languages); do
    for cue in $("$maker" --names); do
        [ -s "$packs/$language/$cue" ] || fail "the package ships no $language $cue"
    done
done
for cue in $("$maker" --names); do
    # lib.sh runs the game in the C locale, which speaks English.
    cmp -s "$packs/en/$cue" "$folder/$cue" || fail "$cue in the game folder is not the package's"
done

step "End and Y end the game with status 0"
answer_quit_prompt Y
wait_for 10 game_ended || fail "the game still runs 10 s after End and Y"
reap
((status == 0)) || fail "the game ended with status $status"
expect_settings "$default_settings"
