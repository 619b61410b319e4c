#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A file-size limit cuts the settings write short: the file keeps its old
# line byte for byte, nothing is left beside it, and End and Enter still end
# the game with status 0, saying the settings were not saved. A limit the
# line fits in lets the complete new line through.
source "$(dirname "$0")/lib.sh"

old=$'N,200,20,150,N\r\n'

# file-size limit in bytes | what the file holds after the quit
cases=(
    $'8|'"$old"
    $'16|N,175,20,150,N\r\n'
)

for case in "${cases[@]}"; do
    limit=${case%%|*}
    expected=${case#*|}
    step "under a file-size limit of $limit bytes"
    new_folder "$old"
    # The limit holds for regular files only: the game's stderr goes to its
    # file through a pipe, so that the game's own messages still get there.
    stderr_file=$errors errors=$work/stderr$limit
    mkfifo "$errors"
    cat "$errors" >"$stderr_file" &
    reader=$!
    start_game prlimit --fsize="$limit" --
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
    click ${control_centre[playerSpeedBox]}
    xdotool key ctrl+a
    xdotool type 175
    answer_quit_prompt
    wait_for 5 game_ended || fail "the game still runs 5 s after End and Enter"
    reap
    wait "$reader"  # then the file has all the stderr
    errors=$stderr_file
    ((status == 0)) || fail "the game ended with status $status"
    expect_settings "$expected"
    [ "$(ls -A "$folder")" = settings ] || fail "the write left files behind: $(ls -A "$folder" | tr '\n' ' ')"
    if [ "$expected" = "$old" ]; then
        grep -q 'not saved' "$errors" || fail "stderr does not say the settings were not saved"
    fi
done
