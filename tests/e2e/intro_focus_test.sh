#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys pressed to get ready while the intro plays do not land in the settings
# box the player last typed in: Space during the intro leaves the talking box
# holding the "Y" typed into it.
source "$(dirname "$0")/lib.sh"

new_folder "$default_settings"
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
click ${control_centre[talkingBox]}
xdotool key ctrl+a
xdotool type Y

step "Escape starts the intro; Space pressed during it"
press Escape
wait_for 5 cues_at_least 2 || fail "the intro cues were not launched; launched: $(cues)"
press space space

step "End and Enter during the intro save the box as it was typed"
answer_quit_prompt
wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
reap
((status == 0)) || fail "the game ended with status $status"
expect_settings "$default_settings"
