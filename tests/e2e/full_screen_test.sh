#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen under a window manager (openbox), on a screen of exactly twice
# the game's size: F11 fills it, the court is drawn for twice its pixels, not
# doubled; Escape plays; a settings box edited in full screen is saved at
# quit; F11 gives back the 1001 x 668 window where it was.
readonly screen=2002x1336
export E2E_SCREEN=$screen
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../support/pixel_blocks.sh"

command -v openbox >/dev/null || fail "openbox is missing (tools/setup installs it)"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; cleanup' EXIT
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Ready in under a second here, but once, beside the sanitizer's tests and
# the package build, not in ten: the bound is the X server's own.
wait_for 30 wm_ready || fail "openbox did not start: $(cat "$work/openbox.log")"


window_size() { xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'; }
window_corner() { xwininfo -id "$window" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x "," y }'; }
size_is() { [ "$(window_size)" = "$1" ]; }

new_folder "$quick_rallies"
start_game
wait_for 10 size_is 1001x668 || fail "the window is $(window_size) before F11"
windowed_corner=$(window_corner)

step "F11 fills the $screen screen"
press F11
wait_for 10 size_is "$screen" || fail "the window is $(window_size) after F11"
[ "$(window_corner)" = 0,0 ] || fail "the full-screen window stands at $(window_corner)"

step "the court is drawn for twice its pixels: its 2 x 2 blocks are mixed, not doubled"
# The hall's lettering and the wall's edges, above the players (layout 0,200 to 1000,320).
hall=$(grab hall 2000x240+0+400) || fail "import took no picture"
above "$(uneven_share "$hall")" 0.02 || fail "only $(uneven_share "$hall") of the 2 x 2 blocks are mixed: the court looks doubled"

step "Escape plays in full screen and the ball moves; full screen stays"
ball_place_x2() {
    local file box
    file=$(grab court2 2002x688+0+648) || return 1
    convert "$file" -fill black +opaque white -format '%@' info: 2>/dev/null
}
start_box=$(ball_place_x2)
[ -n "$start_box" ] || fail "no ball in the full-screen court"
press Escape
# Each look grabs and scans a full-screen picture: slow beside the sanitizer's
# tests and the package build, so the bound is generous.
wait_for 15 not [ "$(ball_place_x2)" = "$start_box" ] || fail "the ball did not move after Escape"
size_is "$screen" || fail "Escape left full screen: the window is $(window_size)"
press Escape

step "a settings box edited where it shows in full screen is saved at quit"
# The talking box, at twice its place in the window.
read -r left top <<<"${control_centre[talkingBox]}"
xdotool mousemove --window "$window" --sync $((2 * left)) $((2 * top)) click 1
xdotool key ctrl+a
xdotool type 7

step "F11 gives back the 1001 x 668 window where it was"
press F11
wait_for 10 size_is 1001x668 || fail "the window is $(window_size) after the second F11"
wait_for 5 [ "$(window_corner)" = "$windowed_corner" ] || fail "the window stands at $(window_corner), not $windowed_corner"

answer_quit_prompt
wait_for 10 game_ended || fail "the game still runs after End and Y"
reap
((status == 0)) || fail "the game ended with status $status"
expect_settings $'7,150,10,200,N\r\n'
