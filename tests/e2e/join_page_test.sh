#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game started on its own joins a host from inside: F5 in its timeout opens
# the join page, Escape leaves it, a wrong code typed there is refused and
# said on screen, and the right one joins; a point is then played, with the
# same score on both screens.
# Room for both windows side by side, so that each can be grabbed whole.
export E2E_SCREEN=2100x800
source "$(dirname "$0")/lib.sh"

readonly guest_settings=$'N,200,20,150,N\r\n'
# Light court at the bottom left, beside the players, which the page darkens.
readonly open_court=100x30+20+580

new_folder "$quick_rallies"
host_folder=$folder host_errors=$errors
(cd "$host_folder" && exec "$game" --host=0) >"$host_folder.out" 2>"$host_errors" &
host_pid=$!
host_says_where 30
host_window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$host_pid" \
    --name "^${title//./\\.}\$" | head -n 1)

new_folder "$guest_settings"
guest_folder=$folder guest_errors=$errors
start_game
guest_window=$window guest_pid=$pid
[ -n "$host_window" ] || fail "the host's window did not show"
xdotool windowmove --sync "$host_window" 0 0
xdotool windowmove --sync "$guest_window" 1050 0

page_shown() {
    local file
    file=$(grab court "$open_court") || return 1
    ! above "$(convert "$file" -colorspace gray -format '%[fx:mean]' info:)" 0.5
}
page_hidden() { ! page_shown; }

step "F5 in the timeout opens the join page over the court; Escape goes back to the timeout"
on "$guest_window"
page_hidden || fail "the court is dark before F5"
press F5
wait_for 10 page_shown || fail "F5 showed no join page"
press Escape
wait_for 10 page_hidden || fail "Escape left the join page showing"
caption_wider_than 0 || fail "no caption"
resume_width=$(caption_width)

step "a wrong code typed on the page is refused, and said on the guest's screen"
press F5
wait_for 10 page_shown || fail "F5 showed no join page again"
xdotool type --delay 20 "$address"
press Tab
xdotool type --delay 20 WRONG1
press Return
refused() { grep -q 'The host refused: wrong join code' "$guest_errors"; }
wait_for 20 refused || fail "the wrong code was not refused: $(cat "$guest_errors")"
wait_for 10 ann_shown || fail "the refusal is not on the guest's screen"
[ "$(caption_width)" = "$resume_width" ] || fail "the guest's game left its timeout"

step "the right code joins: the guest shows the host's scoreboard, blue a person's on both"
alone=$(board "$guest_window" alone)
press F5
wait_for 10 page_shown || fail "F5 showed no join page after the refusal"
xdotool type --delay 20 "$address"
press Tab
xdotool type --delay 20 "$code"
press Return
wait_for 10 page_hidden || fail "the join page stayed"
joined() { same_boards joined && ! looks_like "$alone" "$scoreboard"; }
wait_for 20 joined || fail "the guest's scoreboard is not the host's with a friend: $(cat "$guest_errors")"

step "Escape on the guest resumes both; after a point both show the same score"
before=$(board "$guest_window" before)
press Escape
on "$host_window"
wait_for 30 ann_shown || fail "no point was announced on the host"
on "$guest_window"
wait_for 10 ann_shown || fail "no point was announced on the guest"
wait_for 10 same_boards point || fail "the two scoreboards differ after the point"
same_picture "$before" "$(board "$guest_window" after)" && fail "the score did not move"
cmp -s <(printf '%s' "$guest_settings") "$guest_folder/settings" || fail "the guest's settings changed"
kill -KILL "$host_pid"
wait "$host_pid" 2>/dev/null
echo "PASS"
