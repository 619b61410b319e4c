#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game takes the keyboard itself at start-up, so that the player's first
# Escape reaches it: another client holds the focus, over the whole screen,
# when the game starts, and nothing here focuses the game.
source "$(dirname "$0")/lib.sh"

focus_holder=
trap '[ -z "$focus_holder" ] || kill "$focus_holder" 2>/dev/null; cleanup' EXIT

display -title "holds the focus" -geometry 1280x1024+0+0 -size 1280x1024 xc:gray &
focus_holder=$!
holder_window=$(timeout 30 xdotool search --sync --onlyvisible --name "^holds the focus$" | head -n 1)
[ -n "$holder_window" ] || fail "the client that holds the focus showed no window"
timeout 10 xdotool windowfocus --sync "$holder_window" || fail "the other client could not take the focus"

new_folder "$quick_rallies"
start_game
game_has_focus() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_for 10 game_has_focus ||
    fail "the game's window $window has not taken the focus from $holder_window, which is on $(xdotool getwindowfocus)"

step "the first Escape, typed where the focus is, resumes the game"
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
xdotool key Escape
wait_for 10 ball_moved_from 188,567 || fail "the ball did not move after Escape"
