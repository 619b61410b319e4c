#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the window from its title bar during the 20-second intro wait ends
# the game within a second, with the settings written.
source "$(dirname "$0")/lib.sh"

# A player speed above its range: only the writing at the end can bring the
# corrected text into the file.
new_folder $'Y,300,10,100,N\r\n'
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
press Escape
wait_for 5 cues_at_least 2 || fail "the intro cues were not launched"

step "the window closed during the intro: the game ends within a second"
"$close_window" "$window" || fail "could not ask the window to close"
wait_for 1 game_ended || fail "the game still runs a second after its window was closed"
reap
expect_settings $'Y,250,10,100,N\r\n'
