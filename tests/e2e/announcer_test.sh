#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A rally that ends by itself scores a point: the announcer box shows in its
# place for its eight seconds, then hides and play goes on. With talking off
# no sound player is started.
source "$(dirname "$0")/lib.sh"

new_folder "$quick_rallies"
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
ann_hidden || fail "the announcer box shows before any point"
scores=$(grab scores_before "$score_boxes")

step "a point shows the announcer box: dark green with yellow text"
press Escape
wait_for 30 ann_shown || fail "no announcer box showed within 30 s of play"
shown=$(now_ms)
grab announcement >/dev/null
not looks_like "$scores" "$score_boxes" || fail "the scoreboard did not change with the point"

step "the box hides after its eight seconds and play goes on"
wait_for 15 ann_hidden || fail "the announcer box did not hide"
lasted=$(($(now_ms) - shown))
# Spotting the box may take one look (well under two seconds) after it shows.
((lasted >= 6000)) || fail "the announcer box hid after ${lasted} ms"
echo "  the box showed for about ${lasted} ms"
place=$(ball_place)
wait_for 5 ball_moved_from "$place" || fail "play did not go on after the announcement"
(($(cue_count) == 0)) || fail "talking is off, yet cues were launched: $(cues | tr '\n' ' ')"
