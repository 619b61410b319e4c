#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a native Wayland client on an output at scale 2, in a headless
# sway of its own: the window shows at its size and sharp, keys reach the game
# whatever control has the focus, another client taking the focus pauses the
# game until Escape, a click on the timeout label pauses, End and
# Enter quit with status 0 and write the settings, and so does the compositor
# closing the window. Every wait polls its condition until a deadline.
#
# sway refuses to run as root: run as root (as CI does), the compositor and
# the game run as nobody, in folders of their own.
set -uo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/../support/polling.sh"
# control_centre[NAME]: the centre of each control of the layout table, "LEFT TOP".
source "${FRONTON_CONTROL_CENTRES:?FRONTON_CONTROL_CENTRES must name the file of control centres the build writes}"

game=$(readlink -f "${FRONTON_GAME:?FRONTON_GAME must name the game binary}")
title=$("$game" --print-window-title) || { echo "FAIL: $game does not say its window title" >&2; exit 1; }
readonly title
click_helper=$(readlink -f "${FRONTON_WAYLAND_CLICK:?FRONTON_WAYLAND_CLICK must name the wayland_click helper}")
for tool in sway swaymsg wtype grim convert compare setpriv; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup installs it)" >&2; exit 1; }
done

readonly app_id=org.example.Fronton
# The output, in logical pixels; at scale 2 the window's 1001 x 668 fit.
readonly output_width=1200 output_height=750
# Places in the window (at the output's top-left corner), in logical pixels.
readonly court='0,324 1001x344'
readonly timeout_label='760,256 129x25'
# Out-of-range speeds, which start-up corrects in their boxes: only the
# writing at the end brings the corrected texts into the file.
readonly read_at_start=$'N,300,5,100,N\r\n' written_at_end=$'N,250,10,100,N\r\n'

work=$(cd "$(mktemp -d)" && pwd -P)
chmod 755 "$work"
runtime=$work/runtime
home=$work/home
shots=$work/shots
mkdir -m 700 "$runtime"
mkdir -p "$home" "$shots" "$work/bin"
# The build folder may be out of the user's reach; copies are not.
install -m 755 "$game" "$click_helper" "$work/bin/"
as_user=(env -i)
if ((EUID == 0)); then
    chown nobody:nogroup "$runtime" "$home" "$shots"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -i)
fi
as_user+=(HOME="$home" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin LC_ALL=C)
# A sanitizer build's settings go along, reporting on stderr: the user may not
# write where they log to.
for options in ASAN_OPTIONS UBSAN_OPTIONS; do
    [ -z "${!options:-}" ] || as_user+=("$options=$(sed -E 's/(^|:)log_path=[^:]*//' <<<"${!options}")")
done

sway_pid=
pid=
status=

cleanup() {
    for process in $pid ${other_pid:-} ${keyboard_pid:-} $sway_pid; do
        kill -KILL "$process" 2>/dev/null
        wait "$process" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work/game.stderr" "$work/sway.log"; do
        [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# --- The compositor -----------------------------------------------------------

cat >"$work/sway.config" <<EOF
output HEADLESS-1 resolution $((2 * output_width))x$((2 * output_height)) scale 2
xwayland disable
default_border none
default_floating_border none
for_window [app_id="$app_id"] floating enable, move position 0 0
EOF
chmod 644 "$work/sway.config"

socket_ready() { compgen -G "$runtime/sway-ipc.*.sock" >/dev/null && compgen -G "$runtime/wayland-[0-9]" >/dev/null; }

"${as_user[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
sway_pid=$!
wait_for 20 socket_ready || fail "sway did not start"
display=$(basename "$(compgen -G "$runtime/wayland-[0-9]" | head -n 1)")
as_user+=(WAYLAND_DISPLAY="$display" SWAYSOCK="$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1)")
# The seat's keyboard, plugged in for the whole test: each wtype below brings
# a keyboard of its own, and when the last one goes, the client with the
# keyboard's focus loses it, which the game takes for the player looking away.
"${as_user[@]}" wtype -s 3600000 &
keyboard_pid=$!

# --- Driving the game -----------------------------------------------------------

folder=$home/game

# start_game: starts the game in a fresh game folder holding $read_at_start
# and waits for its window.
start_game() {
    rm -rf "$folder"
    mkdir "$folder"
    printf '%s' "$read_at_start" >"$folder/settings"
    ((EUID != 0)) || chown -R nobody:nogroup "$folder"
    (cd "$folder" && exec "${as_user[@]}" QT_QPA_PLATFORM=wayland "$work/bin/fronton") \
        >/dev/null 2>"$work/game.stderr" &
    pid=$!
    wait_for 20 window_named "$title" || fail "no window titled \"$title\" showed"
}

# sway's tree of windows as compact JSON, on one line.
tree() {
    "${as_user[@]}" swaymsg -t get_tree -r | tr -d '\n' | sed -E 's/[[:space:]]*([][{}:,"])[[:space:]]*/\1/g'
}

# How a window's name reads in the tree, where JSON escapes the slashes.
named() { printf '"name":"%s"' "${1//\//\\/}"; }

window_named() { tree | grep -qF "$(named "$1")"; }

# The game window's place on the output, as sway has it: X,Y WIDTHxHEIGHT;
# its rect is the last one before its name.
window_rect() {
    tree | name=$(named "$title") awk '{ print substr($0, 1, index($0, ENVIRON["name"])) }' |
        grep -o '"rect":{[^}]*}' | tail -n 1 |
        sed -E 's/.*"x":([0-9]+),"y":([0-9]+),"width":([0-9]+),"height":([0-9]+).*/\1,\2 \3x\4/'
}

press() { "${as_user[@]}" wtype -s 300 -k "$1" -s 300; }

click() { "${as_user[@]}" "$work/bin/$(basename "$click_helper")" "$1" "$2" "$output_width" "$output_height"; }

# grab NAME GEOMETRY: saves that part of the output (logical X,Y WIDTHxHEIGHT)
# in device pixels as $shots/NAME.png and prints the file's path.
grab() {
    local file=$shots/$1.png
    "${as_user[@]}" grim -g "$2" "$file" 2>/dev/null || return 1
    echo "$file"
}

looks_like() {
    local now
    now=$(grab now "$2") && compare -metric AE "$1" "$now" null: 2>/dev/null
}

# The ball is the only pure white in the court; its box, in device pixels.
ball_box() {
    local file
    file=$(grab court "$court") || return 1
    convert "$file" -fill black +opaque white -format '%@' info: 2>/dev/null
}

ball_moved_from() {
    local now
    now=$(ball_box) && [ -n "$now" ] && [ "$now" != "$1" ]
}

court_stays_still() {
    local before
    before=$(grab court_before "$court") || return 1
    holds_for "$1" looks_like "$before" "$court"
}

game_ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)
    [ -z "$state" ] || [ "$state" = Z ]
}

reap() {
    wait "$pid"
    status=$?
    pid=
}

expect_written_settings() {
    cmp -s <(printf '%s' "$written_at_end") "$folder/settings" ||
        fail "the settings file holds '$(od -An -c "$folder/settings" | tr -s ' \n' ' ')'"
}

# --- The test -------------------------------------------------------------------

start_game

step "the window is a native Wayland one, 1001 x 668 logical pixels, at the output's corner"
tree | grep -qF "\"app_id\":\"$app_id\"" || fail "no Wayland window with the app id $app_id"
[ "$(window_rect)" = "0,0 1001x668" ] || fail "the window stands at '$(window_rect)'"

step "the court is drawn for scale 2: its screen line is two sharp device rows at 646 and 647"
rows=$(grab screen_line '0,322 1001x3') || fail "grim took no picture"
[ "$(convert "$rows" -format '%wx%h' info:)" = 2002x6 ] || fail "the picture is not at scale 2"
row_colour() { convert "$rows" -crop "1x1+40+$1" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:; }
for row in 2 3; do
    [ "$(row_colour $row)" = 18,26,23 ] || fail "device row $((644 + row)) is $(row_colour $row), not the dark line"
done
for row in 1 4; do
    [ "$(row_colour $row)" != 18,26,23 ] || fail "the line spreads into device row $((644 + row))"
done

step "it starts in timeout: nothing moves"
start_box=$(ball_box)
[ -n "$start_box" ] || fail "no ball in the court"
court_stays_still 0.5 || fail "the court moved before the first Escape"
resume_caption=$(grab resume_caption "$timeout_label") || fail "grim took no picture"

step "with a text box holding the focus, Escape still reaches the game: the ball flies"
click ${control_centre[ballSpeedBox]} || fail "the click helper failed"
press Escape
wait_for 5 ball_moved_from "$start_box" || fail "the ball did not move after Escape"

step "another client takes the focus mid-rally: the caption reads as in timeout and the court stands still"
# A second game, in a folder of its own, moved off the first one's window.
other_folder=$home/other
mkdir "$other_folder"
((EUID != 0)) || chown nobody:nogroup "$other_folder"
(cd "$other_folder" && exec "${as_user[@]}" QT_QPA_PLATFORM=wayland "$work/bin/fronton") >/dev/null 2>&1 &
other_pid=$!
# The focused window's pid: the first after its "focused":true, as a leaf holds no other.
focused_pid() { tree | grep -oP '"focused":true.*?"pid":\K[0-9]+'; }
focus_is() { [ "$(focused_pid)" = "$1" ]; }
wait_for 20 focus_is "$other_pid" || fail "the other client did not take the focus"
"${as_user[@]}" swaymsg "[pid=$other_pid] move position 0 $output_height" >/dev/null || fail "swaymsg could not move the other client"
wait_for 15 looks_like "$resume_caption" "$timeout_label" || fail "the caption does not read as in timeout"
court_stays_still 1 || fail "the court moved after the focus went"

step "the focus back on the game: still in timeout; Escape plays on"
"${as_user[@]}" swaymsg "[pid=$pid] focus" >/dev/null || fail "swaymsg could not focus the game"
wait_for 10 focus_is "$pid" || fail "the game did not get the focus back"
court_stays_still 1 || fail "the court moved once the focus came back"
kill -KILL "$other_pid"
wait "$other_pid" 2>/dev/null
here=$(ball_box)
press Escape
wait_for 5 ball_moved_from "$here" || fail "the ball did not move after Escape"

step "a click on the timeout label pauses: the caption reads as in timeout and the court stands still"
click ${control_centre[timeoutLabel]} || fail "the click helper failed"
wait_for 5 looks_like "$resume_caption" "$timeout_label" || fail "the caption did not change back after the click"
court_stays_still 0.5 || fail "the court moved after the click paused the game"

step "End brings the quit prompt; Enter on its \"Y\" ends the game with status 0 and writes the settings"
press End
wait_for 10 window_named "Exit The Game" || fail "no quit prompt after End"
press Return
wait_for 10 game_ended || fail "the game still runs 10 s after End and Enter"
reap
((status == 0)) || fail "the game ended with status $status"
expect_written_settings

step "the compositor closing the window ends the game with status 0 and writes the settings"
start_game
"${as_user[@]}" swaymsg "[app_id=\"$app_id\"] kill" >/dev/null || fail "swaymsg could not close the window"
wait_for 10 game_ended || fail "the game still runs 10 s after its window was closed"
reap
((status == 0)) || fail "the game ended with status $status"
expect_written_settings

# --- Full screen ----------------------------------------------------------------

source "$(dirname "${BASH_SOURCE[0]}")/../support/pixel_blocks.sh"

# The game fills the output's height: 750 / 668 times its size, centred across.
readonly factor=$(awk -v w=$output_width -v h=$output_height 'BEGIN { f = w / 1001; if (h / 668 < f) f = h / 668; print f }')
# at X Y: a place of the window's layout where full screen shows it, as "X Y".
at() { awk -v f="$factor" -v w=$output_width -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", (w - int(1001 * f + 0.5)) / 2 + x * f, y * f }'; }
full_court="0,$(at 0 324 | cut -d' ' -f2) ${output_width}x$((output_height - $(at 0 324 | cut -d' ' -f2)))"

full_ball_box() {
    local file
    file=$(grab full_court "$full_court") || return 1
    convert "$file" -fill black +opaque white -format '%@' info: 2>/dev/null
}
full_ball_moved_from() {
    local now
    now=$(full_ball_box) && [ -n "$now" ] && [ "$now" != "$1" ]
}
rect_is() { [ "$(window_rect)" = "$1" ]; }

start_game

step "F11 fills the output, and the court is drawn for its device pixels, not doubled"
press F11
wait_for 10 rect_is "0,0 ${output_width}x${output_height}" || fail "the full-screen window stands at '$(window_rect)'"
read -r hall_x hall_y <<<"$(at 0 200)"
hall=$(grab hall "$hall_x,$hall_y 1000x120") || fail "grim took no picture"
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
above "$(uneven_share "$hall")" 0.02 || fail "only $(uneven_share "$hall") of the 2 x 2 blocks are mixed"

step "Escape plays in full screen and the ball moves"
start_box=$(full_ball_box)
[ -n "$start_box" ] || fail "no ball in the full-screen court"
press Escape
wait_for 5 full_ball_moved_from "$start_box" || fail "the ball did not move after Escape"
rect_is "0,0 ${output_width}x${output_height}" || fail "Escape left full screen"
press Escape

step "the ball speed box, edited where full screen shows it, is saved at quit"
click $(at ${control_centre[ballSpeedBox]}) || fail "the click helper failed"
# As press() does: a pause on each side, so that the compositor has taken
# wtype's keymap before the first key, which it could otherwise drop.
"${as_user[@]}" wtype -s 300 -M ctrl a -m ctrl -s 100 120 -s 300 || fail "wtype failed"

step "F11 gives back the 1001 x 668 window"
press F11
wait_for 10 rect_is "0,0 1001x668" || fail "the window stands at '$(window_rect)' after the second F11"

press End
wait_for 10 window_named "Exit The Game" || fail "no quit prompt after End"
press Return
wait_for 10 game_ended || fail "the game still runs 10 s after End and Enter"
reap
cmp -s <(printf 'N,250,10,120,N\r\n') "$folder/settings" ||
    fail "the settings file holds '$(od -An -c "$folder/settings" | tr -s ' \n' ' ')'"
