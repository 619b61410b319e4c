#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the window from its title bar while the announcer box waits out its
# eight seconds ends the game within a second, with the settings written.
source "$(dirname "$0")/lib.sh"

# A player speed above its range: only the writing at the end can bring the
# corrected text into the file.
new_folder $'N,300,10,200,N\r\n'
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
press Escape
wait_for 30 ann_shown || fail "no announcer box showed within 30 s of play"

step "the window closed during the announcement: the game ends within a second"
"$close_window" "$window" || fail "could not ask the window to close"
wait_for 1 game_ended || fail "the game still runs a second after its window was closed"
reap
expect_settings $'N,250,10,200,N\r\n'
