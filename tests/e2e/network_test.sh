#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two games on one machine over the loopback: one hosts with --host, the
# other joins it with --join and the code the host printed, and plays blue.
# Both screens show the same scoreboard before and after a point; the guest
# killed mid-rally is said on the host's screen and standard error, and the
# host quitting mid-rally on the guest's; neither settings file changes.
# Room for both windows side by side, so that each can be grabbed whole.
export E2E_SCREEN=2100x800
source "$(dirname "$0")/lib.sh"

readonly guest_settings=$'N,200,20,150,N\r\n'

# start_host: a host waiting on a free port; its window in $host_window, where
# to join in $address and the code in $code.
start_host() {
    new_folder "$quick_rallies"
    host_folder=$folder host_errors=$errors
    (cd "$host_folder" && exec "$game" --host=0) >"$host_folder.out" 2>"$host_errors" &
    host_pid=$!
    host_says_where 30
    host_window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$host_pid" \
        --name "^${title//./\\.}\$" | head -n 1)
}

# try_joining CODE: a guest that tries the host with CODE and is refused;
# what it says on standard error in $said.
try_joining() {
    new_folder "$guest_settings"
    (cd "$folder" && exec "$game" --join "$address" --code "$1") >/dev/null 2>"$errors" &
    local tried=$!
    refused() { grep -q 'The host refused' "$errors"; }
    wait_for 20 refused || fail "a guest with code $1 was not refused: $(cat "$errors")"
    said=$(grep 'The host refused' "$errors")
    kill -KILL "$tried"
    wait "$tried" 2>/dev/null
}

# join_guest: a guest joined with the right code; its window in $guest_window.
join_guest() {
    new_folder "$guest_settings"
    guest_folder=$folder guest_errors=$errors
    (cd "$guest_folder" && exec "$game" --join "$address" --code "$code") >/dev/null 2>"$guest_errors" &
    guest_pid=$!
    guest_window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$guest_pid" \
        --name "^${title//./\\.}\$" | head -n 1)
    [ -n "$host_window" ] && [ -n "$guest_window" ] || fail "a window did not show"
    xdotool windowmove --sync "$host_window" 0 0
    xdotool windowmove --sync "$guest_window" 1050 0
}


step "a wrong code is refused on both sides; the guest with the printed code shows the host's scoreboard"
start_host
try_joining WRONG1
[[ $said == *"wrong join code"* ]] || fail "the refused guest said: $said"
grep -q 'refused a friend: wrong join code' "$host_errors" || fail "the host did not say it refused the code"
join_guest
wait_for 20 same_boards joined || fail "the guest's scoreboard is not the host's"

step "Escape on the guest resumes both; after a point both show the same score"
on "$guest_window"
before=$(board "$guest_window" before)
press Escape
on "$host_window"
wait_for 30 ann_shown || fail "no point was announced on the host"
on "$guest_window"
wait_for 10 ann_shown || fail "no point was announced on the guest"
wait_for 10 same_boards point || fail "the two scoreboards differ after the point"
same_picture "$before" "$(board "$guest_window" after)" && fail "the score did not move"

step "a second guest, even with the code, is refused: one friend plays already"
try_joining "$code"
[[ $said == *"a friend plays already"* ]] || fail "the second guest said: $said"

step "the guest killed mid-rally: the host says so and gives blue back to the computer"
kill -KILL "$guest_pid"
wait "$guest_pid" 2>/dev/null
said_quiet() { grep -q 'The link to your friend went quiet' "$host_errors"; }
wait_for 20 said_quiet || fail "the host did not say the friend was gone: $(cat "$host_errors")"
on "$host_window"
# Said on standard error a moment before the screen has painted it.
wait_for 10 ann_shown || fail "the host's screen did not say the friend was gone"
cmp -s <(printf '%s' "$guest_settings") "$guest_folder/settings" || fail "the guest's settings changed"
kill -KILL "$host_pid"
wait "$host_pid" 2>/dev/null

step "the host quitting mid-rally: the guest says so and goes back to its own game"
start_host
join_guest
wait_for 20 same_boards joined2 || fail "the second guest's scoreboard is not the host's"
on "$host_window"
press Escape
pid=$host_pid
answer_quit_prompt
pid=
host_gone() { ! kill -0 "$host_pid" 2>/dev/null; }
wait_for 20 host_gone || fail "the host did not quit"
on "$guest_window"
wait_for 10 ann_shown || fail "the guest's screen did not say the host's game ended"
kill -0 "$guest_pid" || fail "the guest ended with the host"
cmp -s <(printf '%s' "$quick_rallies") "$host_folder/settings" || fail "the host's settings changed"
pid=$guest_pid
answer_quit_prompt
pid=
guest_gone() { ! kill -0 "$guest_pid" 2>/dev/null; }
wait_for 20 guest_gone || fail "the guest did not quit"
cmp -s <(printf '%s' "$guest_settings") "$guest_folder/settings" \
    || fail "the guest's settings changed: $(spelled <"$guest_folder/settings")"
echo "PASS"
