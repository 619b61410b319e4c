#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole match between a host and a guest over the loopback: autoplay plays
# the host's red, nobody the guest's blue. When it ends the host quits as a
# finished match does, the guest goes back to its own game, and both records
# files hold the match with the same score, each written on its own machine.
export E2E_SCREEN=2100x800
source "$(dirname "$0")/lib.sh"

readonly autoplay_rallies=$'N,150,10,200,Y\r\n'
readonly guest_settings=$'N,200,20,150,N\r\n'

new_folder "$autoplay_rallies"
host_folder=$folder host_errors=$errors
(cd "$host_folder" && exec env TZ=UTC0 "$game" --host=0) >"$host_folder.out" 2>"$host_errors" &
host_pid=$!
has_code() { grep -q '^code ' "$host_folder.out"; }
wait_for 30 has_code || fail "the host printed no join code: $(cat "$host_errors")"
address=$(awk '/^join 127\.0\.0\.1:/ { print $2 }' "$host_folder.out")
code=$(awk '/^code / { print $2 }' "$host_folder.out")

new_folder "$guest_settings"
guest_folder=$folder
(cd "$guest_folder" && exec env TZ=UTC0 "$game" --join "$address" --code "$code") >/dev/null 2>"$errors" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$pid" --name "^${title//./\\.}\$" | head -n 1)
[ -n "$window" ] || fail "the guest showed no window"
xdotool windowmove --sync "$window" 1050 0

step "Escape on the guest starts the match; it plays to its end"
# The guest says it is joining from its first frame until the host lets it in.
wait_for 20 ann_hidden || fail "the guest did not join"
press Escape
host_gone() { ! kill -0 "$host_pid" 2>/dev/null; }
wait_for 280 host_gone || fail "the match did not end within the test's time"
wait "$host_pid"
((($?) == 0)) || fail "the host did not end as a finished match does"
game_running || fail "the guest ended with the host's match"

step "both records files hold the match with the same score"
[ -f "$host_folder/records" ] && [ -f "$guest_folder/records" ] || fail "a records file is missing"
# The same line but for the date and time, which each machine writes for itself.
without_when() { sed 's/^[^,]*,//' "$1"; }
[ "$(without_when "$host_folder/records")" = "$(without_when "$guest_folder/records")" ] \
    || fail "the records differ: $(cat "$host_folder/records") / $(cat "$guest_folder/records")"
echo "  $(cat "$guest_folder/records")"
cmp -s <(printf '%s' "$autoplay_rallies") "$host_folder/settings" || fail "the host's settings changed"
answer_quit_prompt
wait_for 20 game_ended || fail "the guest did not quit"
reap
cmp -s <(printf '%s' "$guest_settings") "$guest_folder/settings" || fail "the guest's settings changed"
