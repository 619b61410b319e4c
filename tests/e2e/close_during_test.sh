#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the window from its title bar while the game waits ends the game
# within a second, with the settings written. The argument says which wait:
#   intro          the 20-second intro wait, with talking on
#   announcement   the eight seconds the announcer box stays up, talking off
source "$(dirname "$0")/lib.sh"

case "${1:-}" in
    intro)
        talking=Y ball_speed=100
        wait_until_there() { wait_for 5 cues_at_least 2 || fail "the intro cues were not launched"; }
        ;;
    announcement)
        talking=N ball_speed=200
        wait_until_there() { wait_for 30 ann_shown || fail "no announcer box showed within 30 s of play"; }
        ;;
    *) fail "usage: close_during_test.sh intro|announcement" ;;
esac

# A player speed above its range: only the writing at the end can bring the
# corrected text into the file.
new_folder "$talking,300,10,$ball_speed,N"$'\r\n'
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
press Escape
wait_until_there

step "the window closed during the $1: the game ends within a second"
"$close_window" "$window" || fail "could not ask the window to close"
wait_for 1 game_ended || fail "the game still runs a second after its window was closed"
reap
expect_settings "$talking,250,10,$ball_speed,N"$'\r\n'
