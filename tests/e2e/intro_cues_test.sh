#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With talking on, the first resume launches the two intro cues together, in
# the game folder, then waits 20 seconds before play starts; later resumes
# bring no intro.
source "$(dirname "$0")/lib.sh"

# The slowest ball: long rallies, so that a point's cues and announcement
# seldom stand in the way of the last check.
new_folder $'Y,150,10,50,N\r\n'
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
resume_width=$(caption_width)
(($(cue_count) == 0)) || fail "cues were launched before the first resume: $(cues)"

step "the first Escape launches jaialai.wav and allright.wav at once"
press Escape
pressed=$(now_ms)
wait_for 5 cues_at_least 2 || fail "the intro cues were not launched; launched: $(cues)"
[ "$(cues | head -n 2 | sort | tr '\n' ' ')" = "allright.wav jaialai.wav " ] ||
    fail "the first two cues are $(cues | head -n 2 | tr '\n' ' ')"
launched=($(head -n 2 "$cue_log" | cut -d ' ' -f 1 | tr -d .))
apart=$(((launched[1] - launched[0]) / 1000))
((apart < 2000)) || fail "the intro cues were launched $apart ms apart, not together"

step "each cue runs in the game folder, the player's own words first and the bare file name last"
while read -r _ cwd args; do
    [ "$cwd" = "$folder" ] || fail "a cue ran in $cwd, not in the game folder $folder"
    [[ $args =~ ^--from-e2e\ [0-9a-z]+\.wav$ ]] || fail "the player was given '$args'"
done <"$cue_log"

step "the sound player does not inherit the variable that keeps X11 frames out of shared memory"
[ ! -e "$cue_log.leaks" ] || fail "the player was started with $(sort -u "$cue_log.leaks")"

step "the caption reads running at once, yet the ball waits for the 20 s intro"
caption_wider_than "$resume_width" || fail "the caption did not change with the first Escape"
wait_for 45 ball_moved_from 188,567 || fail "play did not start after the intro"
waited=$(($(now_ms) - pressed))
((waited >= 19000)) || fail "play started ${waited} ms after the first Escape, before the 20 s intro ended"
echo "  play started ${waited} ms after the first Escape"

step "a later pause and resume brings no intro and plays at once"
press Escape
wait_for 5 not caption_wider_than "$resume_width" || fail "Escape did not pause"
place=$(ball_place)
press Escape
wait_for 5 caption_wider_than "$resume_width" || fail "Escape did not resume"
# At most a point's cues and announcement (under 12 s) may still hold the ball.
wait_for 20 ball_moved_from "$place" || fail "play did not go on after the second resume"
(($(cues | grep -c '^jaialai\.wav$') == 1)) || fail "the intro came again: $(cues | tr '\n' ' ')"
