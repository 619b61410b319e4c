#!/usr/bin/env bash
# The cue pack holds every wave file the game plays, each a 16-bit mono wave
# with sound in it that ends before the game's wait after it is over, so that
# no call talks over the next, in the announcer's every language. Made twice,
# it comes out the same to the byte.
#   cue_pack_test.sh MAKE-CUE-PACK LANGUAGE
set -euo pipefail
maker=$1 language=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each cue and the seconds it must stay under: the wait the game keeps after it.
declare -A budget=(
    [jaialai.wav]=20 [allright.wav]=20 # start together; the first serve comes 20 s later
    [point1.wav]=0.6 [point2.wav]=0.6 # then the score, or the continue call
    [continue.wav]=1.2                # then the score
    [possible.wav]=2                  # then the side that has the game point
    [1.wav]=0.6 [2.wav]=0.6           # then, at the match end, the closing music
    [ptgame.wav]=2                    # then the winner's side
    [endmusic.wav]=8                  # the game ends 8 s after it starts
)
for points in {1..20}; do
    budget[$(printf '%02da.wav' "$points")]=0.6 # then the scoreboard
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expected=$(printf '%s\n' "${!budget[@]}" | sort)
[ "$("$maker" --names | sort)" = "$expected" ] || fail "--names does not list the game's cues"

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
    printf '%-13s %9.3f s of %4s s, peak %.2f\n' "$cue" "$seconds" "${budget[$cue]}" "$loudest"
    awk -v s="$seconds" -v b="${budget[$cue]}" 'BEGIN { exit !(s > 0 && s < b) }' \
        || fail "$cue lasts $seconds s, the game waits ${budget[$cue]} s"
    awk -v p="$loudest" 'BEGIN { exit !(p > 0.5) }' || fail "$cue is all but silent"
done

"$maker" --language "$language" "$work/again"
for cue in $expected; do
    cmp -s "$work/pack/$cue" "$work/again/$cue" || fail "$cue differs from one run to the next"
done

((failures == 0))
