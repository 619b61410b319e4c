#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window gone, in every state the game can be in: in timeout, in play,
# during the intro, during an announcement, with the quit prompt open in the
# window and in full screen. The game ends within a second or two, with the
# settings written, as it does after End and a yes.
#   window_gone_test.sh close: closed as the title bar's button does, a
#     WM_DELETE_WINDOW message, which Qt drops while the quit prompt shows.
#   window_gone_test.sh destroy: destroyed by another program (xdotool
#     windowclose), which Qt leaves unsaid.
source "$(dirname "$0")/lib.sh"

case ${1:-} in
    close) end_window() { "$close_window" "$window"; } ;;
    destroy) end_window() { xdotool windowclose "$window"; } ;;
    *) fail "usage: window_gone_test.sh close|destroy" ;;
esac

# Each state reached from a game in timeout at its start.
in_timeout() { :; }
in_play() {
    press Escape
    wait_for 10 ball_moved_from 188,567 || fail "the ball did not move after Escape"
}
during_the_intro() {
    press Escape
    wait_for 5 cues_at_least 2 || fail "the intro cues were not launched; launched: $(cues)"
}
during_an_announcement() {
    press Escape
    wait_for 30 ann_shown || fail "no announcer box showed within 30 s of play"
}
at_the_quit_prompt() {
    press End
    timeout 10 xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Exit The Game$' >/dev/null ||
        fail "no quit prompt showed after End"
}
at_the_quit_prompt_in_full_screen() {
    press F11
    full_screen() { xwininfo -id "$window" | grep -q '^ *Width: 1280$'; }
    wait_for 10 full_screen || fail "F11 did not fill the screen"
    at_the_quit_prompt
}

# Talking on for the intro only: elsewhere it would hold play for 20 s. A
# player speed above its range: only the writing at the end can bring the
# corrected text into the file.
states=(
    "in_timeout N" "in_play N" "during_the_intro Y" "during_an_announcement N"
    "at_the_quit_prompt N" "at_the_quit_prompt_in_full_screen N"
)
for entry in "${states[@]}"; do
    read -r state talking <<<"$entry"
    step "the window gone ${state//_/ }: the game ends with its settings written"
    new_folder "$talking,300,10,200,N"$'\r\n'
    start_game
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
    "$state"
    end_window || fail "could not $1 the window"
    wait_for 2 game_ended || fail "the game still runs 2 s after its window was gone ${state//_/ }"
    reap
    ((status == 0)) || fail "the game ended with status $status ${state//_/ }"
    expect_settings "$talking,250,10,200,N"$'\r\n'
done
