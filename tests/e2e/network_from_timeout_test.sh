#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A friend joins a match already under way: the host, started without
# --host, plays a point, then in a timeout presses F2 twice and prints where
# to join and the code; a second game joins with them and plays blue. Both
# screens show the same scoreboard, after a point too; the match plays to
# its end, and each records file holds it as played against a person on
# another computer, each from its own player's side.
export E2E_SCREEN=2100x800
source "$(dirname "$0")/lib.sh"

readonly autoplay_rallies=$'N,150,10,200,Y\r\n'
readonly guest_settings=$'N,200,20,150,N\r\n'

new_folder "$autoplay_rallies"
host_folder=$folder host_errors=$errors
(cd "$host_folder" && exec env TZ=UTC0 "$game") >"$host_folder.out" 2>"$host_errors" &
host_pid=$!
other+=" $host_pid"
host_window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$host_pid" \
    --name "^${title//./\\.}\$" | head -n 1)
[ -n "$host_window" ] || fail "the host showed no window"
window=$host_window

# board_moved WINDOW PICTURE: the window's scoreboard is no longer the one in PICTURE.
board_moved() { ! same_picture "$2" "$(board "$1" now)"; }

step "the host plays a point alone, then hosts with F2 twice in a timeout"
before=$(board "$host_window" before)
press Escape
wait_for 30 board_moved "$host_window" "$before" || fail "no point was scored on the host"
window=$host_window
press Escape F2 F2
host_says_where 20

new_folder "$guest_settings"
guest_folder=$folder
(cd "$guest_folder" && exec env TZ=UTC0 "$game" --join "$address" --code "$code") >/dev/null 2>"$errors" &
pid=$!
guest_window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$pid" \
    --name "^${title//./\\.}\$" | head -n 1)
[ -n "$guest_window" ] || fail "the guest showed no window"
xdotool windowmove --sync "$host_window" 0 0
xdotool windowmove --sync "$guest_window" 1050 0

wait_for 20 same_boards joined || fail "the guest's scoreboard is not the host's"

step "Escape on the guest resumes both; after a point both show the same score"
joined=$(board "$guest_window" joined)
window=$guest_window
press Escape
wait_for 30 board_moved "$guest_window" "$joined" || fail "no point was scored on the guest"
wait_for 10 same_boards point || fail "the two scoreboards differ after the point"

step "the match plays to its end; each records file holds it against a person on another computer"
host_gone() { ! kill -0 "$host_pid" 2>/dev/null; }
wait_for 280 host_gone || fail "the match did not end within the test's time"
[ -f "$host_folder/records" ] && [ -f "$guest_folder/records" ] || fail "a records file is missing"
host_line=$(cat "$host_folder/records") guest_line=$(cat "$guest_folder/records")
[[ $host_line == *,remote,autoplay,* && $guest_line == *,remote,autoplay,* ]] \
    || fail "the records do not say the other side played on another computer: $host_line / $guest_line"
# Red is each computer's own player: the guest's line has the points the other way round.
swapped=$(sed 's/^[^,]*,//' "$guest_folder/records" | awk -F, -v OFS=, '{ t = $7; $7 = $8; $8 = t; print }')
[ "$(sed 's/^[^,]*,//' "$host_folder/records")" = "$swapped" ] \
    || fail "the records differ: $host_line / $guest_line"
echo "  $host_line"
echo "  $guest_line"
window=$guest_window
wait_for 10 ann_shown || fail "the guest's screen did not say the host's game ended"
answer_quit_prompt
wait_for 20 game_ended || fail "the guest did not quit"
reap
cmp -s <(printf '%s' "$guest_settings") "$guest_folder/settings" || fail "the guest's settings changed"
