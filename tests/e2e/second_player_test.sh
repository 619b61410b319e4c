#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# F2 in timeout hands blue to a second person: the score label names Player 2,
# and F2 steps on to waiting for a friend on another computer, then back.
# blue stands still until its keys are pressed and moves while A is held. Who
# played blue is never saved: the next start is one player again.
source "$(dirname "$0")/lib.sh"

# Blue's and red's score labels.
readonly blue_score_label=169x24+8+240
readonly red_score_label=145x24+24+176

# The white letters of a label, cut to their own bounds: NAME GEOMETRY.
letters_of() {
    local file
    file=$(grab "$1" "$2") || return 1
    convert "$file" -fill black +opaque white -trim +repage "$work/$1_letters.png" && echo "$work/$1_letters.png"
}

# Blue's label reads as player 1's with a 2 for its 1: the same letters but
# for one digit's width.
reads_player_2_score() {
    local blue red differ
    blue=$(letters_of blue_label "$blue_score_label") && red=$(letters_of red_label "$red_score_label") || return 1
    differ=$(compare "$blue" "$red" -compose src -highlight-color white -lowlight-color black \
        -format '%@' info: 2>/dev/null) || true
    [[ $differ =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+ ]] && ((BASH_REMATCH[1] <= 12 && BASH_REMATCH[2] > 30))
}

one_player_start() {
    start_game
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
}

read_at_start=$'N,150,10,100,N\r\n'
new_folder "$read_at_start"
one_player_start
computer_label=$(grab computer_label "$blue_score_label") || fail "cannot grab the score label"

step "F2 in timeout: the label of blue's score changes; F2 again waits for a friend afar, once more brings it back"
press F2
wait_for 5 not looks_like "$computer_label" "$blue_score_label" || fail "the score label did not change after F2"
press F2
wait_for 5 ann_shown || fail "F2 again did not say it waits for a friend on another computer"
looks_like "$computer_label" "$blue_score_label" && fail "waiting for a friend gave blue back to the computer"
press F2
wait_for 5 looks_like "$computer_label" "$blue_score_label" || fail "F2 once more left the label as Player 2's"
wait_for 5 ann_hidden || fail "the wait for a friend still shows after F2 stopped it"
press F2
wait_for 5 not looks_like "$computer_label" "$blue_score_label" || fail "the score label did not change after F2"
wait_for 5 reads_player_2_score || fail "blue's score label does not read \"Player 2 Score:\""

step "In play, blue stands still while nobody presses its keys, and moves left while A is held"
press Escape
wait_for 5 ball_moved_from 188,567 || fail "play did not resume"
standing=$(blue_place)
[ -n "$standing" ] || fail "blue's sprite is not on the court"
holds_for 0.5 blue_at "$standing" || fail "blue moved with nobody at its keys (from $standing to $(blue_place))"
timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the game window"
xdotool keydown a
wait_for 3 blue_left_of "$standing" || fail "blue did not move left while A was held"
xdotool keyup a

step "End and Y: the settings file's bytes are as they were"
answer_quit_prompt Y
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap
((status == 0)) || fail "the game ended with status $status"
expect_settings "$read_at_start"

step "The next start is one player again: the label names the computer"
one_player_start
looks_like "$computer_label" "$blue_score_label" || fail "the new start does not name the computer"
stop_game
