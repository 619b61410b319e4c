#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole match between a host and a guest over the loopback: autoplay plays
# the host's red, nobody the guest's blue. When it ends the host quits as a
# finished match does, the guest goes back to its own game, and both records
# files hold the match with the same score, each written on its own machine.
#
#   network_match_test.sh [DELAY_MS JITTER_MS LOSS]
#
# With arguments the guest joins through a relay of ours that delays each
# datagram DELAY_MS ± JITTER_MS one way (so some overtake others) and drops
# the share LOSS of them, seeded; it says the bytes that went each way.
export E2E_SCREEN=2100x800
source "$(dirname "$0")/lib.sh"

readonly autoplay_rallies=$'N,150,10,200,Y\r\n'
readonly guest_settings=$'N,200,20,150,N\r\n'

new_folder "$autoplay_rallies"
host_folder=$folder host_errors=$errors
(cd "$host_folder" && exec env TZ=UTC0 "$game" --host=0) >"$host_folder.out" 2>"$host_errors" &
host_pid=$!
host_says_where 30
if (($# == 3)); then
    relay_out=$work/relay.out
    "${FRONTON_E2E_RELAY:?}" "${address##*:}" "$1" "$2" "$3" 38 >"$relay_out" &
    relay_pid=$!
    other+=" $relay_pid"  # ended by lib.sh's cleanup too
    relay_ready() { [ -s "$relay_out" ]; }
    wait_for 10 relay_ready || fail "the relay did not start"
    address=127.0.0.1:$(head -n 1 "$relay_out")
    step "through a relay: $1 ms ± $2 ms each way, a share of $3 lost"
fi
started=$(now_ms)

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
# The same line but for the date and time, which each machine writes for
# itself, and for the points: red is each machine's own player.
without_when() { sed 's/^[^,]*,//' "$1"; }
swapped() { without_when "$1" | awk -F, -v OFS=, '{ t = $7; $7 = $8; $8 = t; print }'; }
grep -q ',remote,' "$host_folder/records" || fail "the host's record does not say blue played on another computer"
[ "$(without_when "$host_folder/records")" = "$(swapped "$guest_folder/records")" ] \
    || fail "the records differ: $(cat "$host_folder/records") / $(cat "$guest_folder/records")"
echo "  $(cat "$guest_folder/records")"
if [ -n "${relay_pid:-}" ]; then
    seconds=$((($(now_ms) - started) / 1000))
    kill -TERM "$relay_pid"
    wait "$relay_pid"
    echo "  in $seconds s:"
    tail -n 2 "$relay_out" | sed 's/^/  /'
fi
cmp -s <(printf '%s' "$autoplay_rallies") "$host_folder/settings" || fail "the host's settings changed"
wait_for 10 ann_shown || fail "the guest's screen did not say the host's game ended"
answer_quit_prompt
wait_for 20 game_ended || fail "the guest did not quit"
reap
cmp -s <(printf '%s' "$guest_settings") "$guest_folder/settings" || fail "the guest's settings changed"
