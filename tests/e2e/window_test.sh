#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window, the start in timeout, Escape and the timeout label pausing and
# resuming play, and the Instructions button showing and hiding the rules.
source "$(dirname "$0")/lib.sh"

new_folder "$quick_rallies"
start_game

step "the window is titled \"$title\" with a client area of 1001 x 668"
name=$(xdotool getwindowname "$window")
[ "$name" = "$title" ] || fail "the window is titled \"$name\""
size=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = 1001x668 ] || fail "the client area is $size"

step "it starts in timeout: the ball stands at its place and nothing moves"
wait_for 10 ball_at 188,567 || fail "the ball is at '$(ball_place)', not centred on 188,567"
court_stays_still 0.5 || fail "the court moved before the first Escape"
resume_width=$(caption_width)
resume_caption=$(grab resume_caption "$timeout_label")
above "$(share_of black "$resume_caption")" 0.5 || fail "the timeout label is not a black box"

step "Instructions shows the rules picture over the court, a second click hides it"
before=$(grab rules_before "$rules_sample")
click ${control_centre[instructionsButton]}
wait_for 5 not looks_like "$before" "$rules_sample" || fail "the rules picture did not show"
click ${control_centre[instructionsButton]}
wait_for 5 looks_like "$before" "$rules_sample" || fail "the rules picture did not hide"

step "Escape resumes: the caption changes at once and the ball flies"
press Escape
wait_for 5 caption_wider_than "$resume_width" || fail "the caption did not change to the longer running text"
wait_for 5 ball_moved_from 188,567 || fail "the ball did not move after Escape"

step "Escape again pauses: the caption reads as at the start and the court stands still"
press Escape
wait_for 5 looks_like "$resume_caption" "$timeout_label" ||
    fail "the caption does not read as it did in timeout"
court_stays_still 0.5 || fail "the court moved in timeout"

step "a click on the timeout label resumes as Escape does"
place=$(ball_place)
click ${control_centre[timeoutLabel]}
wait_for 5 caption_wider_than "$resume_width" || fail "the caption did not change after the click"
wait_for 5 ball_moved_from "$place" || fail "the ball did not move after the click"
