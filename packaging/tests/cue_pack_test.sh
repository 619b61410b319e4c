#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cue pack holds every wave file the game plays, each a 16-bit mono wave
# with sound in it that ends before the game's wait after it is over, so that
# no call talks over the next, in the announcer's every language. Made twice,
# it comes out the same to the byte.
#   cue_pack_test.sh MAKE-CUE-PACK LANGUAGE WAITS-HEADER
# WAITS-HEADER is the game's src/game/waits.h, where every wait is named once.
set -euo pipefail
maker=$1 language=$2 waits=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# game_wait NAME: the game's wait NAME, which the header counts in fifths of a
# second, in seconds; fails when the header has no such wait.
game_wait() {
    awk -v name="$1" '$0 ~ "constexpr double " name " = " { sub(/;.*/, ""); print $NF / 5; found = 1 }
                      END { exit !found }' "$waits"
}
intro=$(game_wait intro)
cue_gap=$(game_wait cueGap)
game_continues=$(game_wait gameContinues)
game_point_cue=$(game_wait gamePointCue)
announcement=$(game_wait announcement)

# budget CUE: the seconds CUE must stay under, the wait the game keeps after
# it. Every other cue has the cue gap after it: a point's side before the
# score, the winner's side before the closing music, a score before the
# scoreboard.
budget() {
    case $1 in
    jaialai.wav | allright.wav) echo "$intro" ;; # start together; the first serve comes after the intro
    continue.wav) echo "$game_continues" ;;      # then the score
    possible.wav) echo "$game_point_cue" ;;      # then the side that has the game point
    ptgame.wav) echo "$game_point_cue" ;;        # then the winner's side
    endmusic.wav) echo "$announcement" ;;        # the game ends when the winner's announcement does
    *) echo "$cue_gap" ;;
    esac
}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The game's own list is held to --names by a core test (cue_names_test.cpp).
expected=$("$maker" --names | sort)
[ -n "$expected" ] || fail "--names lists no cue"

started=$(date +%s.%N)
"$maker" --language "$language" "$work/pack"
echo "made in $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f s", b - a }')"
[ "$(ls "$work/pack" | sort)" = "$expected" ] || fail "the pack holds other files than the game's cues"

for cue in $expected; do
    file=$work/pack/$cue
    [ -f "$file" ] || { fail "$cue is missing"; continue; }
    format=$(soxi -t "$file"),$(soxi -c "$file"),$(soxi -b "$file"),$(soxi -e "$file")
    [ "$format" = "wav,1,16,Signed Integer PCM" ] || fail "$cue is $format, not a 16-bit mono wave"
    seconds=$(soxi -D "$file")
    loudest=$(sox "$file" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }')
    allowed=$(budget "$cue")
    printf '%-13s %9.3f s of %4s s, peak %.2f\n' "$cue" "$seconds" "$allowed" "$loudest"
    awk -v s="$seconds" -v b="$allowed" 'BEGIN { exit !(s > 0 && s < b) }' \
        || fail "$cue lasts $seconds s, the game waits $allowed s"
    awk -v p="$loudest" 'BEGIN { exit !(p > 0.5) }' || fail "$cue is all but silent"
done

"$maker" --language "$language" "$work/again"
for cue in $expected; do
    cmp -s "$work/pack/$cue" "$work/again/$cue" || fail "$cue differs from one run to the next"
done

((failures == 0))
