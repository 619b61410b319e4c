#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With talking off, a whole match played out: every announcement, the
# winner's last one included, shows a scoreboard that moved on from the one
# before, so the boxes read the final score while the winner is announced.
source "$(dirname "$0")/lib.sh"

new_folder "$quick_rallies"
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
press Escape

# Under load a grab can take longer than the gap between two announcements,
# so a scoreboard that moved on counts as the box having hidden between them.
ann_gone() { game_ended || ann_hidden || ! looks_like "$scores" "$score_boxes"; }

step "each announcement shows a new score, until the match ends"
announcements=0
previous=
deadline=$(($(now_ms) + 600000))
while game_running; do
    (($(now_ms) < deadline)) || fail "the match did not end within 10 minutes"
    if ! ann_shown; then
        sleep 0.2
        continue
    fi
    ((++announcements))
    scores=$(grab "scores$announcements" "$score_boxes") || break
    if [ -n "$previous" ] && same_picture "$previous" "$scores"; then
        game_running || break  # the window went away while it was grabbed
        fail "announcement $announcements shows the score of the one before"
    fi
    previous=$scores
    wait_for 15 ann_gone || fail "the announcer box did not hide"
done
reap
((status == 0)) || fail "the game ended with status $status"
((announcements >= 21)) || fail "the match ended after $announcements announcements"
echo "  $announcements announcements"
expect_settings "$quick_rallies"
