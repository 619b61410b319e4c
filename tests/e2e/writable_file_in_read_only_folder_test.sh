#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# In a game folder the player cannot write, a settings file the player can
# write still takes the changed settings at End + Y, written in place.
source "$(dirname "$0")/lib.sh"

new_folder $'N,150,10,100,N\r\n'
chmod a+w "$folder/settings"
chmod a-w "$folder"

as_game_user_when_root
if "${as_game_user[@]}" touch "$folder/probe" 2>/dev/null; then
    fail "the game's user can still write the game folder: the test proves nothing"
fi
"${as_game_user[@]}" test -w "$folder/settings" || fail "the game's user cannot write the settings file"

start_game "${as_game_user[@]}"
wait_for 10 ball_at 188,567 || fail "the game did not show its court"

step "a new player speed typed into its box, then End and Enter"
click ${control_centre[playerSpeedBox]}
xdotool key ctrl+a BackSpace
xdotool type 200
answer_quit_prompt
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap

step "the game ended well and the file holds the new line, with nothing beside it"
((status == 0)) || fail "the game ended with status $status"
expect_settings $'N,200,10,100,N\r\n'
! grep -q 'not saved' "$errors" || fail "stderr says the settings were not saved"
[ "$(ls -A "$folder")" = settings ] || fail "the folder holds more than the settings file: $(ls -A "$folder")"
