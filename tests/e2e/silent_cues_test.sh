#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cues that cannot sound stop nothing: with no player on the PATH, with
# FRONTON_PLAYER naming a program that is not there, or with the wave files
# missing, a point still shows the announcer box and the game keeps running.
source "$(dirname "$0")/lib.sh"

mkdir "$work/empty_path"

# case | environment for the game
cases=(
    "no player on the PATH|-u FRONTON_PLAYER PATH=$work/empty_path"
    "FRONTON_PLAYER names a missing program|FRONTON_PLAYER=$work/no_such_player"
    "no wave files beside the game|FRONTON_PLAYER=$stand_in_player"
)

for case in "${cases[@]}"; do
    step "${case%%|*}"
    read -r -a environment <<<"${case#*|}"
    new_folder "$quick_rallies"
    start_game env "${environment[@]}"
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
    # The first resume spends the intro with talking still off; the next one
    # plays with cues at once.
    press Escape
    wait_for 5 ball_moved_from 188,567 || fail "play did not start"
    press Escape
    talk_on_without_intro
    press Escape
    wait_for 40 ann_shown || fail "no announcer box showed within 40 s of play"
    game_running || fail "the game ended"
    stop_game
done

step "without a player the game says so on stderr, once"
(($(grep -c 'sound player' "$work/game1.stderr") == 1)) || fail "stderr does not say once that no player was found"
step "the stand-in player was asked for the point's cues, whose files are missing"
cues | grep -q '^point[12]\.wav$' || fail "no point cue was launched: $(cues | tr '\n' ' ')"
