#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A laptop's 1366 x 768 screen at a display scale of 150 %, with no window
# manager: the window, too large for it at that scale, opens fitted inside
# the screen; F11 fills the screen to its last device pixel, not one past it;
# F11 again gives back the fitted window where it was.
readonly screen=1366x768
export E2E_SCREEN=$screen QT_SCALE_FACTOR=1.5
source "$(dirname "$0")/lib.sh"

window_size() { xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'; }
window_corner() { xwininfo -id "$window" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x "," y }'; }
size_is() { [ "$(window_size)" = "$1" ]; }
# The window's device pixels all on the screen.
inside_screen() {
    local size corner
    size=$(window_size) corner=$(window_corner)
    local w=${size%x*} h=${size#*x} x=${corner%,*} y=${corner#*,}
    ((x >= 0 && y >= 0 && x + w <= 1366 && y + h <= 768))
}

new_folder "$quick_rallies"
start_game

step "the window opens fitted inside the $screen screen"
wait_for 10 inside_screen || fail "the window is $(window_size) at $(window_corner)"
fitted_size=$(window_size)
fitted_corner=$(window_corner)
[ "$fitted_size" != 1502x1002 ] || fail "the window has the game's size at 1.5"

step "F11 fills the screen to its last device pixel"
press F11
wait_for 10 size_is "$screen" || fail "the window is $(window_size) after F11"
[ "$(window_corner)" = 0,0 ] || fail "the full-screen window stands at $(window_corner)"

step "F11 gives back the fitted window where it was"
press F11
wait_for 10 size_is "$fitted_size" || fail "the window is $(window_size) after the second F11, not $fitted_size"
wait_for 5 [ "$(window_corner)" = "$fitted_corner" ] || fail "the window stands at $(window_corner), not $fitted_corner"

answer_quit_prompt
wait_for 10 game_ended || fail "the game still runs after End and Y"
reap
((status == 0)) || fail "the game ended with status $status"

step "started in full screen, it fills the screen to its last device pixel too"
# shellcheck disable=SC2016 # $0 is the game, for the inner shell
start_game sh -c 'exec "$0" --fullscreen'
wait_for 10 size_is "$screen" || fail "the window is $(window_size) when started in full screen"
[ "$(window_corner)" = 0,0 ] || fail "the full-screen window stands at $(window_corner)"
answer_quit_prompt
wait_for 10 game_ended || fail "the game still runs after End and Y"
reap
((status == 0)) || fail "the game ended with status $status"
