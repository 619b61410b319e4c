#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings file that cannot be used is replaced by the default one (16
# bytes) at start-up; a good one is left as it is.
source "$(dirname "$0")/lib.sh"

# what the file holds at start | what it holds once the game runs ("-": no file)
cases=(
    $'Y,fast,10,100,N\r\n|'"$default_settings"
    $'Y,150,10,100\r\n|'"$default_settings"
    $'|'"$default_settings"
    $'-|'"$default_settings"
    $'y,250,30,200,y\r\n|y,250,30,200,y\r\n'
)

for case in "${cases[@]}"; do
    given=${case%%|*}
    expected=${case#*|}
    if [ "$given" = - ]; then
        step "no settings file"
        new_folder
    else
        step "a settings file holding '$(printf '%s' "$given" | spelled)'"
        new_folder "$given"
    fi
    start_game
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
    wait_for 5 settings_hold "$expected" || expect_settings "$expected"
    game_running || fail "the game did not go on after start-up"
    stop_game
done
