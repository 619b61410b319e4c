#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a French keyboard (AZERTY) blue's keys are where W A S D are on a US one:
# Q moves blue left, as A does on US keys, and A, at Q's place, does nothing.
# The X server is Xwayland, which takes the layout as a desktop does; the
# settings file's bytes stay as they were.
E2E_X_SERVER=xwayland
source "$(dirname "$0")/lib.sh"

# hold KEY: the key held for a second in the game's window (an xdotool keysym,
# typed at the key that carries it in the keyboard's layout).
hold() {
    timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the game window"
    xdotool keydown "$1"
    sleep 1
    xdotool keyup "$1"
}

step "The keyboard is French"
setxkbmap fr >/dev/null 2>&1 || fail "setxkbmap fr failed"
setxkbmap -query 2>/dev/null | grep -q '^layout: *fr$' || fail "the layout is not French"

read_at_start=$'N,150,10,100,N\r\n'
new_folder "$read_at_start"
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
press F2 Escape
wait_for 5 ball_moved_from 188,567 || fail "play did not resume"
standing=$(blue_place)
[ -n "$standing" ] || fail "blue's sprite is not on the court"

step "A, at the place of Q on a US keyboard, does not move blue"
hold a
holds_for 0.5 blue_at "$standing" || fail "A moved blue (from $standing to $(blue_place))"

step "Q, at the place of A on a US keyboard, moves blue left"
hold q
wait_for 3 blue_left_of "$standing" || fail "blue did not move left with Q"

answer_quit_prompt Y
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap
((status == 0)) || fail "the game ended with status $status"
expect_settings "$read_at_start"
