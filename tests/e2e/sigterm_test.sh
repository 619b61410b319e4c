#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM ends the game, in timeout as well as inside the announcer's wait.
source "$(dirname "$0")/lib.sh"

step "SIGTERM in timeout"
new_folder "$quick_rallies"
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
kill -TERM "$pid"
wait_for 5 game_ended || fail "the game still runs 5 s after SIGTERM"
reap

step "SIGTERM while the announcer box shows"
new_folder "$quick_rallies"
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
press Escape
wait_for 30 ann_shown || fail "no announcer box showed within 30 s of play"
kill -TERM "$pid"
wait_for 5 game_ended || fail "the game still runs 5 s after SIGTERM"
reap
