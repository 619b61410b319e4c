#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End asks whether to quit: any answer but yes runs one tick and carries on;
# Enter on the offered "Y" writes the settings file and ends the game.
source "$(dirname "$0")/lib.sh"

# Out-of-range speeds: start-up corrects them in their boxes, and only the
# writing at the end can bring the corrected texts into the file.
read_at_start=$'N,300,5,100,N\r\n'
new_folder "$read_at_start"
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
expect_settings "$read_at_start"
resume_width=$(caption_width)

step "End answered with n runs one tick: the ball moves one step and the game stays in timeout"
answer_quit_prompt n
wait_for 5 ball_moved_from 188,567 || fail "no tick ran after the declined prompt"
game_running || fail "the game ended after End was answered with n"
court_stays_still 0.5 || fail "play went on after the declined prompt"
! caption_wider_than "$resume_width" || fail "the game left timeout after the declined prompt"

step "End answered with Enter ends the game and writes the settings as the boxes hold them"
answer_quit_prompt
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap
((status == 0)) || fail "the game ended with status $status"
expect_settings $'N,250,10,100,N\r\n'
