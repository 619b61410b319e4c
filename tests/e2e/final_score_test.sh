#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With talking off, a whole match played out: every announcement, the
# winner's last one included, shows a scoreboard that moved on from the one
# before, so the boxes read the final score while the winner is announced.
# The match then has its line in the records file, which F3 shows at the
# next start. The game runs in UTC, whose offset the line writes as +00:00.
source "$(dirname "$0")/lib.sh"

# The upper part of the records picture, where its caption and first lines show.
readonly records_sample=560x250+230+80

new_folder "$quick_rallies"
start_game env TZ=UTC0
wait_for 10 ball_at 188,567 || fail "the game did not show its court"

step "F3 before any finished match shows the records picture, F3 again hides it"
court_only=$(grab court_only "$records_sample")
press F3
wait_for 5 not looks_like "$court_only" "$records_sample" || fail "F3 did not show the records picture"
no_records=$(grab no_records "$records_sample")
press F3
wait_for 5 looks_like "$court_only" "$records_sample" || fail "F3 again did not hide the records picture"
[ ! -e "$folder/records" ] || fail "the records file was written before any match ended"
press Escape

# Under load a grab can take longer than the gap between two announcements,
# so a scoreboard that moved on counts as the box having hidden between them.
ann_gone() { game_ended || ann_hidden || ! looks_like "$scores" "$score_boxes"; }

step "each announcement shows a new score, until the match ends"
announcements=0
previous=
deadline=$(($(now_ms) + 600000))
while game_running; do
    (($(now_ms) < deadline)) || fail "the match did not end within 10 minutes"
    if ! ann_shown; then
        sleep 0.2
        continue
    fi
    ((++announcements))
    scores=$(grab "scores$announcements" "$score_boxes") || break
    if [ -n "$previous" ] && same_picture "$previous" "$scores"; then
        game_running || break  # the window went away while it was grabbed
        fail "announcement $announcements shows the score of the one before"
    fi
    previous=$scores
    wait_for 15 ann_gone || fail "the announcer box did not hide"
done
reap
((status == 0)) || fail "the game ended with status $status"
((announcements >= 21)) || fail "the match ended after $announcements announcements"
echo "  $announcements announcements"
expect_settings "$quick_rallies"

step "the records file holds one line: the match, with the final score and the settings"
[ -f "$folder/records" ] || fail "the match left no records file"
lines=$(wc -l <"$folder/records")
((lines == 1)) || fail "the records file holds $lines lines: '$(spelled <"$folder/records")'"
IFS=, read -r when blue red talking player_speed computer_speed ball_speed red_points blue_points seconds rally \
    extra <"$folder/records"
echo "  $(cat "$folder/records")"
[[ $when =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\+00:00$ ]] ||
    fail "the date and time '$when' is not ISO 8601 with +00:00"
[ "$blue,$red,$talking" = "computer,person,N" ] || fail "blue, red and talking read '$blue,$red,$talking'"
[ "$player_speed,$computer_speed,$ball_speed" = "150,10,200" ] ||
    fail "the speeds read '$player_speed,$computer_speed,$ball_speed', not the settings' 150,10,200"
[[ $red_points =~ ^[0-9]+$ && $blue_points =~ ^[0-9]+$ ]] || fail "the points read '$red_points,$blue_points'"
{ ((red_points == 21 && blue_points < 21)) || ((blue_points == 21 && red_points < 21)); } ||
    fail "the final score reads $red_points to $blue_points"
[[ $seconds =~ ^[0-9]+$ ]] && ((seconds > 0)) || fail "the match's length reads '$seconds'"
[[ $rally =~ ^[0-9]+$ ]] && ((rally > 0)) || fail "the longest rally reads '$rally'"
[ -z "$extra" ] || fail "the line has more than eleven fields"

step "started again, F3 shows the records picture, now with the match"
record=$(cat "$folder/records")
start_game
wait_for 10 ball_at 188,567 || fail "the game did not show its court the second time"
press F3
wait_for 5 not looks_like "$court_only" "$records_sample" || fail "F3 did not show the records picture"
wait_for 5 not looks_like "$no_records" "$records_sample" ||
    fail "the records picture still says no match was finished"
[ "$(cat "$folder/records")" = "$record" ] || fail "the second start changed the records file"
stop_game
