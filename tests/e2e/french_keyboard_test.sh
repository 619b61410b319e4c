#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a French keyboard (AZERTY) blue's keys are where W A S D are on a US one:
# Q moves blue left, as A does on US keys, and A, at Q's place, does nothing.
# The controls page (F4) takes W, at the place of Z on a US keyboard, for
# blue's left, and the next start keeps it. The X server is Xwayland, which
# takes the layout as a desktop does; the settings file's bytes stay as they
# were.
E2E_X_SERVER=xwayland
source "$(dirname "$0")/lib.sh"

# quit: End and Y, and the game has ended well with its settings as they were.
quit() {
    answer_quit_prompt Y
    wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
    reap
    ((status == 0)) || fail "the game ended with status $status"
    expect_settings "$read_at_start"
}

step "The keyboard is French"
setxkbmap fr >/dev/null 2>&1 || fail "setxkbmap fr failed"
setxkbmap -query 2>/dev/null | grep -q '^layout: *fr$' || fail "the layout is not French"

read_at_start=$'N,150,10,100,N\r\n'
new_folder "$read_at_start"
two_people_playing

step "A, at the place of Q on a US keyboard, does not move blue"
held_in_timeout a
holds_for 0.5 blue_at "$standing" || fail "A moved blue (from $standing to $(blue_place))"

step "Q, at the place of A on a US keyboard, moves blue left"
held_in_timeout q
wait_for 3 blue_left_of "$standing" || fail "blue did not move left with Q"
quit
[ ! -e "$folder/controls" ] || fail "a controls file was written with nothing changed"

step "On the controls page W becomes blue's left, and is written down"
start_game
# The page opens on red's left; blue's left is five buttons on.
press F4 Tab Tab Tab Tab Tab Return w Escape
has_blues_left_at_w() { grep -qx 'blue left 52 [0-9]*' "$folder/controls" 2>/dev/null; }
wait_for 5 has_blues_left_at_w || fail "the controls file does not give blue's left to W's place (52)"
quit

step "The next start keeps it: W moves blue left, Q no longer"
two_people_playing
held_in_timeout q
holds_for 0.5 blue_at "$standing" || fail "Q still moved blue (from $standing to $(blue_place))"
held_in_timeout w
wait_for 3 blue_left_of "$standing" || fail "blue did not move left with W"
quit
