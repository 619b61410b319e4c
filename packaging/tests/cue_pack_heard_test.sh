#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A speech recognizer listens to the cue pack as made, as a player would: it
# must hear every score number right when told to expect a number, and with its
# general English model at least four in five of the words of the other calls,
# and at least half the words of each.
# The listener is pocketsphinx with its US English model, each cue played to it
# at 16 kHz, mono, with 0.3 s of silence either side (a cue's own longer quiet,
# as before "let's play", cut to that: the recognizer's noise tracking takes a
# long digital silence for the noise floor). Prints what it heard.
#   cue_pack_heard_test.sh MAKE-CUE-PACK PACK
# PACK is the English pack as MAKE-CUE-PACK made it.
set -euo pipefail
maker=$1 pack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v pocketsphinx_continuous >/dev/null ||
    { echo "FAIL: pocketsphinx_continuous is missing (tools/setup installs it)"; exit 1; }

numbers=(one two three four five six seven eight nine ten
    eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty)
# What the other calls say, in the recognizer's spelling.
declare -A said=(
    [jaialai.wav]="hello and welcome to jai alai"
    [allright.wav]="all right let's play"
    [point1.wav]="player one"
    [point2.wav]="computer"
    [continue.wav]="game continues"
    [possible.wav]="game point"
    [1.wav]="player one"
    [2.wav]="computer"
    [ptgame.wav]="game over and the winner is"
    [point2p.wav]="player two"
    [2p.wav]="player two"
)
for points in {1..20}; do
    said[$(printf '%02da.wav' "$points")]=${numbers[points - 1]}
done

# The twenty number words are all the recognizer may hear in a score number.
{
    echo '#JSGF V1.0;'
    echo 'grammar numbers;'
    echo "public <number> = $(printf '%s | ' "${numbers[@]}" | sed 's/ | $//');"
} >"$work/numbers.gram"

score_number() { [[ $1 == [0-9][0-9]a.wav ]]; }

# hear CUE: writes what the recognizer makes of CUE into heard/CUE.
hear() {
    local cue=$1 listen=() heard=$work/heard/$1
    ! score_number "$cue" || listen=(-jsgf "$work/numbers.gram")
    {
        sox -R "$pack/$cue" -r 16000 -c 1 -b 16 "$heard.wav" \
            silence 1 0.01 0.05% reverse silence 1 0.01 0.05% reverse pad 0.3 0.3 &&
            pocketsphinx_continuous -infile "$heard.wav" "${listen[@]}" -logfn /dev/null
    } >"$heard.out" || echo "(no cue, or the recognizer failed)" >"$heard.out"
    tr -s ' \n' '  ' <"$heard.out" | sed 's/^ //; s/ $//' >"$heard"
}

# right SAID HEARD: how many of the words SAID the words HEARD hold, in order.
right() {
    awk -v said="$1" -v heard="$2" 'BEGIN {
        n = split(said, s); m = split(heard, h)
        for (i = 0; i <= n; i++)
            for (j = 0; j <= m; j++)
                if (i == 0 || j == 0) common[i, j] = 0
                else if (s[i] == h[j]) common[i, j] = common[i - 1, j - 1] + 1
                else common[i, j] = max(common[i - 1, j], common[i, j - 1])
        print common[n, m]
    }
    function max(a, b) { return a > b ? a : b }'
}

mkdir "$work/heard"
listeners=()
for cue in "${!said[@]}"; do
    hear "$cue" &
    listeners+=($!)
done
for listener in "${listeners[@]}"; do wait "$listener"; done

numbers_right=0 words=0 words_right=0 half_heard=yes
printf '%-13s %-30s %-40s %s\n' cue said heard right
for cue in $("$maker" --names); do
    [ -n "${said[$cue]:-}" ] || continue # the music
    heard=$(cat "$work/heard/$cue")
    if score_number "$cue"; then
        mark=NO
        [ "$heard" != "${said[$cue]}" ] || mark=yes numbers_right=$((numbers_right + 1))
    else
        count=$(wc -w <<<"${said[$cue]}")
        got=$(right "${said[$cue]}" "$heard")
        words=$((words + count)) words_right=$((words_right + got))
        mark="$got/$count"
        ((got * 2 >= count)) || half_heard=no mark+=" NO"
    fi
    printf '%-13s %-30s %-40s %s\n' "$cue" "${said[$cue]}" "${heard:-(nothing)}" "$mark"
done

echo "score numbers heard right: $numbers_right of 20"
echo "words of the other calls heard right: $words_right of $words"
failed=0
((numbers_right == 20)) || { echo "FAIL: a score number was heard wrong"; failed=1; }
((words_right * 5 >= words * 4)) ||
    { echo "FAIL: fewer than four in five words of the calls were heard right"; failed=1; }
[ "$half_heard" = yes ] || { echo "FAIL: a call was heard with less than half its words right"; failed=1; }
exit "$failed"
