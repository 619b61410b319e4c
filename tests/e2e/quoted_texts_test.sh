#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Texts with double quotes, commas and blanks typed into the settings boxes
# come back through two starts as five fields that mean what they meant: the
# quit writes each text, or for one the reader cannot hold its nearest form
# (double quotes made single), and the next start takes the same texts back,
# so the next quit writes the same line. Talking comes back on only when its
# box held exactly "Y".
source "$(dirname "$0")/lib.sh"

# talking box | autoplay box | the line written, without its CR LF
cases=(
    $' Y|"y"|" Y",150,10,100,\'y\''
    $'"N|"|\'N,150,10,100,\''
    $'Y|a"b,c|Y,150,10,100,"a\'b,c"'
)

# type_into CONTROL TEXT: TEXT in place of what the box CONTROL holds.
type_into() {
    click ${control_centre[$1]}
    xdotool key ctrl+a BackSpace
    xdotool type -- "$2"
}

for case in "${cases[@]}"; do
    IFS='|' read -r talking autoplay line <<<"$case"
    step "'$talking' in the talking box and '$autoplay' in the autoplay box"
    new_folder "$default_settings"
    start_game
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
    type_into talkingBox "$talking"
    type_into autoplayBox "$autoplay"
    answer_quit_prompt
    wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
    reap
    expect_settings "$line"$'\r\n'

    step "the next start takes them back: talking as it was, the same line written"
    start_game
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
    expect_settings "$line"$'\r\n'
    press Escape
    if [ "$talking" = Y ]; then
        wait_for 5 cues_at_least 2 || fail "talking came back off: no intro cues"
    else
        wait_for 5 ball_moved_from 188,567 || fail "play did not start at once: talking came back on"
        (($(cue_count) == 0)) || fail "talking came back on: $(cues | tr '\n' ' ')"
    fi
    answer_quit_prompt
    wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
    reap
    expect_settings "$line"$'\r\n'
    rm -f "$cue_log"
done
