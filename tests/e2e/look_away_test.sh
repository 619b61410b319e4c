#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The player looks away: another X client takes the focus mid-rally, and the
# game goes into timeout and stays there, also once the focus is back, until
# Escape. The quit prompt, the game's own, takes the focus and pauses nothing.
# With the argument "openbox", the same under a window manager.
source "$(dirname "$0")/lib.sh"

show_other_client
[ "${1:-}" != openbox ] || start_openbox

# As a player does: a click on it with a window manager, the focus set without.
focus_on() {
    if [ -n "$wm" ]; then
        timeout 10 xdotool windowactivate --sync "$1"
    else
        timeout 10 xdotool windowfocus --sync "$1"
    fi
}

# Talking off, so no intro; the slowest ball, so that rallies last.
new_folder $'N,150,10,50,N\r\n'
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
resume_width=$(caption_width)
press Escape
wait_for 10 ball_moved_from 188,567 || fail "the ball did not move after Escape"

step "the game, playing, keeps playing while its quit prompt has the focus and after it is declined"
answer_quit_prompt N
prompt_gone() { [ -z "$(xdotool search --onlyvisible --all --pid "$pid" --name '^Exit The Game$')" ]; }
wait_for 10 prompt_gone || fail "the quit prompt did not go"
focus_on "$window" || fail "cannot give the game its focus back"
caption_wider_than "$resume_width" || fail "the quit prompt paused the game"
here=$(ball_place)
wait_for 10 ball_moved_from "$here" || fail "the ball stopped after the quit prompt"

step "another client takes the focus mid-rally: the game goes into timeout"
focus_on "$other_window" || fail "the other client could not take the focus"
# A point's announcement then under way ends first (8 s).
wait_for 15 not caption_wider_than "$resume_width" || fail "the caption does not read as in timeout"
court_stays_still 2 || fail "the ball still moves in timeout"
[ "$(xdotool getwindowfocus)" = "$other_window" ] ||
    fail "the game took the focus back from the other client: it is on $(xdotool getwindowfocus)"

step "the focus back on the game: still in timeout"
focus_on "$window" || fail "cannot give the game its focus back"
court_stays_still 2 || fail "the ball moved once the focus came back"
! caption_wider_than "$resume_width" || fail "the game left timeout by itself"

step "Escape: play goes on"
here=$(ball_place)
press Escape
wait_for 10 ball_moved_from "$here" || fail "the ball did not move after Escape"
