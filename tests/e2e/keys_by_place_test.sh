#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A key moved in the controls file moves its side from the next start, by the
# key's place: blue's left at the place of Z on a US keyboard, and A, whose
# place blue's left had, is nobody's. Nothing the player did not change is
# written: no controls file appears, and the settings file's bytes stay.
source "$(dirname "$0")/lib.sh"

read_at_start=$'N,150,10,100,N\r\n'
new_folder "$read_at_start"

step "With no controls file A moves blue left, and nothing is written at End and Y"
two_people_playing
held_in_timeout a
wait_for 3 blue_left_of "$standing" || fail "blue did not move left with A"
answer_quit_prompt Y
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap
((status == 0)) || fail "the game ended with status $status"
expect_settings "$read_at_start"
[ ! -e "$folder/controls" ] || fail "a controls file was written with nothing changed"

step "Blue's left at Z's place (52) in the controls file: Z moves blue left, A no longer"
printf 'blue left 52 90\n' >"$folder/controls"
two_people_playing
held_in_timeout a
holds_for 0.5 blue_at "$standing" || fail "A still moved blue (from $standing to $(blue_place))"
held_in_timeout z
wait_for 3 blue_left_of "$standing" || fail "blue did not move left with Z"
stop_game
[ "$(cat "$folder/controls")" = "blue left 52 90" ] || fail "the controls file was changed"
