#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A folder where the settings file belongs: the game starts with the default
# settings, says once that it cannot save them, plays, and End and Enter end
# it with status 0. The folder and what it holds are never touched.
source "$(dirname "$0")/lib.sh"

new_folder
mkdir "$folder/settings"
printf 'kept\n' >"$folder/settings/note"
listing() { (cd "$folder" && find . -exec stat -c '%n %F %s %Y' {} + | sort); }
before=$(listing)

start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
(($(grep -c 'cannot be saved' "$errors") == 1)) || fail "stderr does not say once that the settings cannot be saved"

step "the game plays with the default settings"
press Escape
wait_for 45 ball_moved_from 188,567 || fail "play did not start"
game_running || fail "the game ended while playing"

step "End and Enter end the game with status 0 and leave the folder as it was"
answer_quit_prompt
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap
((status == 0)) || fail "the game ended with status $status"
grep -q 'not saved' "$errors" || fail "stderr does not say the settings were not saved"
[ "$(listing)" = "$before" ] || fail "the folder changed: $(listing)"
