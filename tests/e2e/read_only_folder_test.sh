#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# In a game folder that cannot be written, End and Enter still end the game;
# it says on stderr that the settings were not saved, and the file stays.
source "$(dirname "$0")/lib.sh"

kept=$'N,200,20,150,N\r\n'
new_folder "$kept"
chmod a-w "$folder/settings" "$folder"

as_game_user_when_root
if "${as_game_user[@]}" test -w "$folder/settings"; then
    fail "the game's user can still write the settings file: the test proves nothing"
fi

start_game "${as_game_user[@]}"
wait_for 10 ball_at 188,567 || fail "the game did not show its court"

step "End and Enter end the game all the same"
answer_quit_prompt
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap

step "stderr says the settings were not saved, and the file is as it was"
grep -q 'not saved' "$errors" || fail "stderr does not say the settings were not saved"
expect_settings "$kept"
