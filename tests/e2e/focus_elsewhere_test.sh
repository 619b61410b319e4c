#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager, with talking on, the player turns to another program
# just as a point is scored, while its calls play: the game never raises itself
# nor takes the keyboard back, as it calls the new score and the announcement,
# point after point.
#   focus_elsewhere_test.sh person: a person plays red, and the game goes into
#     timeout; each time back, Escape plays on to the next point.
#   focus_elsewhere_test.sh autoplay: the game plays both sides and plays on,
#     point after point, the other program keeping the keyboard throughout.
source "$(dirname "$0")/lib.sh"

case ${1:-} in
    person) autoplay=N ;;
    autoplay) autoplay=Y ;;
    *) fail "usage: focus_elsewhere_test.sh person|autoplay" ;;
esac
readonly points=3

show_other_client
start_openbox

point_cues() { cues | grep -cE '^point(1|2|2p)\.wav$'; }
point_cues_past() { (($(point_cues) > $1)); }
elsewhere() {
    [ "$(xdotool getwindowfocus)" = "$other_window" ] && [ "$(xdotool getactivewindow)" = "$other_window" ]
}
turn_to() { timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null || fail "cannot turn to window $1"; }
# Fails as soon as the game has the keyboard or the desktop's active window.
elsewhere_until() {
    local deadline=$(($(now_ms) + $(seconds_to_ms "$1")))
    shift
    until "$@"; do
        elsewhere || fail "the game took the focus: it is on $(xdotool getwindowfocus), $other_window had it"
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# The fastest ball and nobody at red's keys, so that points come quickly;
# talking off at first, then on without the intro's 20 s (lib.sh).
new_folder "N,150,10,200,$autoplay"$'\r\n'
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court"
resume_width=$(caption_width)
press Escape
wait_for 10 ball_moved_from 188,567 || fail "the ball did not move after Escape"
press Escape
talk_on_without_intro
press Escape

for ((point = 1; point <= points; point++)); do
    before=$(point_cues)
    wait_for 60 point_cues_past "$before" || fail "no point was called within 60 s"
    step "point $point called: the player turns to the other program"
    turn_to "$other_window"
    if [ "$autoplay" = Y ]; then
        # The new score, the announcement and the next point, all elsewhere.
        elsewhere_until 60 point_cues_past "$((before + 1))" || fail "no next point was called within 60 s"
        continue
    fi
    # The calls and the announcement: 6 s at most.
    elsewhere_until 6 false
    caption_wider_than "$resume_width" && fail "the game did not go into timeout"
    step "back to the game: Escape plays on"
    turn_to "$window"
    press Escape
done
