# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests, each of which starts an X server of its own
# (start_x_server below), so that tests can run side by side. A test gets a
# fresh game folder, starts the real game there,
# presses keys and clicks with xdotool, and reads back the window's pixels
# (ImageMagick), the settings file's bytes and the cues the game launched.
# Nothing here sleeps and hopes: every wait polls a condition until it holds
# or its time is up.

set -uo pipefail
export LC_ALL=C QT_QPA_PLATFORM=xcb
source "$(dirname "${BASH_SOURCE[0]}")/../support/polling.sh"
# control_centre[NAME]: the centre of each control of the layout table, "LEFT TOP",
# from the file the build writes; the installed package's test clicks nothing
# and has no build to read it from.
[ -z "${FRONTON_CONTROL_CENTRES:-}" ] || source "$FRONTON_CONTROL_CENTRES"

game=$(readlink -f "${FRONTON_GAME:?FRONTON_GAME must name the game binary}")
title=$("$game" --print-window-title) || { echo "FAIL: $game does not say its window title" >&2; exit 1; }
readonly title
# The e2e_close_window helper, which only the tests that close the window need.
close_window=${FRONTON_E2E_CLOSE_WINDOW:+$(readlink -f "$FRONTON_E2E_CLOSE_WINDOW")}
stand_in_player=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/stand_in_player

for tool in Xvfb xauth mcookie xdotool xwininfo import convert compare; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup installs it)" >&2; exit 1; }
done

readonly default_settings=$'Y,150,10,100,N\r\n'
# Talking off, so no intro; the fastest ball and nobody at player 1's keys, so
# a rally ends by itself within seconds.
readonly quick_rallies=$'N,150,10,200,N\r\n'

# Places in the window's client area, in pixels, as WIDTHxHEIGHT+LEFT+TOP.
readonly ann_box=321x121+328+256
readonly timeout_label=129x25+760+256
readonly score_boxes=33x93+176+176
# The court below the scoreboard. The ball is the only pure white in it.
readonly court_left=0 court_top=324
readonly court=1001x344+$court_left+$court_top
# The court below the announcer box: still while the game is in timeout,
# even if an announcement is on its way out.
readonly lower_court=1001x290+0+378
# Inside the rules picture, clear of the sprites, the boxes and the buttons.
readonly rules_sample=600x150+250+330

work=$(cd "$(mktemp -d)" && pwd -P)
cue_log=$work/cues.log
folder=
errors=/dev/null
folders=0
pid=
window=
status=

# Every launch goes to the stand-in player unless a test says otherwise.
export FRONTON_PLAYER="$stand_in_player --from-e2e" FRONTON_E2E_CUE_LOG=$cue_log

x_server_pid=
# Started by show_other_client and start_openbox.
other=
wm=

cleanup() {
    stop_game
    for helper in $other $wm; do kill "$helper" 2>/dev/null; done
    if [ -n "$x_server_pid" ]; then
        kill "$x_server_pid" 2>/dev/null
        wait "$x_server_pid" 2>/dev/null
    fi
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$errors" ]; then
        echo "--- the game's stderr:" >&2
        cat "$errors" >&2
    fi
    exit 1
}

# start_x_server: an X server of this test's own (a screen of E2E_SCREEN,
# 1280x1024 unless the test says), with a cookie as xvfb-run
# gives, in DISPLAY and XAUTHORITY. The server picks a free display number
# itself and tells it when it is ready (-displayfd), so no two tests can race
# for one as they can with xvfb-run -a.
start_x_server() {
    [ "${E2E_X_SERVER:-}" != xwayland ] || { start_xwayland; return; }
    local cookie number
    cookie=$(mcookie)
    : >"$work/server-auth"
    : >"$work/xauthority"
    # The server reads every cookie in its file, whatever display it names.
    xauth -q -f "$work/server-auth" add :0 . "$cookie"
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -auth "$work/server-auth" \
        3>"$work/display" >"$work/x-server.log" 2>&1 &
    x_server_pid=$!
    read -r -t 30 number <"$work/display" \
        || { cat "$work/x-server.log" >&2; fail "the X server did not start"; }
    export DISPLAY=:$number XAUTHORITY=$work/xauthority
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
}

# start_xwayland: Xwayland, the X server of a headless sway of this test's
# own, on an output of E2E_SCREEN, in DISPLAY: unlike Xvfb it takes another
# keyboard layout (setxkbmap) as a player's desktop does. sway refuses to run
# as root: run as root, sway runs as nobody, who lets root's clients in.
start_xwayland() {
    local runtime=$work/sway-runtime user=()
    for tool in sway Xwayland xhost setxkbmap setpriv; do
        command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup installs it)"
    done
    mkdir -m 700 "$runtime"
    if ((EUID == 0)); then
        chmod 755 "$work"
        chown nobody:nogroup "$runtime"
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    printf '%s\n' "output HEADLESS-1 resolution ${E2E_SCREEN:-1280x1024}" 'xwayland force' 'default_border none' \
        'for_window [shell="xwayland"] floating enable, move position 0 0' \
        "exec echo \$DISPLAY >$runtime/display" >"$work/sway.config"
    chmod 644 "$work/sway.config"
    "${user[@]}" env -i HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.config" >"$work/x-server.log" 2>&1 &
    x_server_pid=$!
    local display=
    x_ready() {
        [ -n "$display" ] || display=$(cat "$runtime/display" 2>/dev/null)
        [ -n "$display" ] && "${user[@]}" env -i DISPLAY="$display" xhost +si:localuser:"$(id -un)" >/dev/null 2>&1
    }
    wait_for 30 x_ready || { cat "$work/x-server.log" >&2; fail "Xwayland did not start"; }
    unset XAUTHORITY
    export DISPLAY=$display
}
start_x_server

# show_other_client: another program's window, away from the game's, which
# stands centred on the screen: where a player turns to. Its window in
# $other_window. Shown before any window manager starts, which takes it in: a
# window that maps while the manager starts may never show.
show_other_client() {
    xmessage -geometry +0+0 "looking elsewhere" 2>"$work/xmessage.log" &
    other=$!
    other_window=$(timeout 30 xdotool search --sync --onlyvisible --name '^xmessage$' | head -n 1)
    [ -n "$other_window" ] || fail "the other client showed no window: $(cat "$work/xmessage.log")"
}

# start_openbox: the openbox window manager on this test's X server.
start_openbox() {
    command -v openbox >/dev/null || fail "openbox is missing (tools/setup installs it)"
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for 30 wm_ready || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# as_game_user_when_root: sets as_game_user to the prefix that runs the game
# as an unprivileged user when the test runs as root, whom permissions do not
# stop; that user gets a copy of the game and of the X server's cookie in the
# test's own folder. Empty for anyone else.
as_game_user_when_root() {
    as_game_user=()
    (($(id -u) == 0)) || return 0
    chmod 755 "$work"
    cp "$game" "$work/fronton"
    game=$work/fronton
    cp "$XAUTHORITY" "$work/game-user-auth"
    chmod 644 "$work/game-user-auth"
    export XAUTHORITY=$work/game-user-auth HOME=$work
    as_game_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
}

# new_folder [SETTINGS_BYTES]: a fresh game folder, with a settings file
# holding SETTINGS_BYTES when given.
new_folder() {
    folder=$work/game$((++folders))
    errors=$folder.stderr
    mkdir "$folder"
    if [ $# -gt 0 ]; then printf '%s' "$1" >"$folder/settings"; fi
}

# start_game [PREFIX...]: starts the game in $folder, through PREFIX (a
# command that ends by running the rest of its arguments) when given, with
# its stderr in $errors; waits for its window to show.
start_game() {
    (cd "$folder" && exec "$@" "$game") >/dev/null 2>"$errors" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$pid" \
        --name "^${title//./\\.}\$" | head -n 1)
    [ -n "$window" ] || fail "no window titled \"$title\" showed"
}

# A game that has ended lingers as a zombie until reap collects it.
game_ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)
    [ -z "$state" ] || [ "$state" = Z ]
}

game_running() { ! game_ended; }

# reap: collects the ended game, its exit status in $status.
reap() {
    wait "$pid"
    status=$?
    pid=
}

# stop_game: ends the game, if one is running, with SIGKILL.
stop_game() {
    [ -n "$pid" ] || return 0
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

# press KEY...: types KEYs (xdotool names) into the focused game window.
press() {
    timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the game window"
    xdotool key --delay 50 "$@"
}

# click LEFT TOP: a left click at that pixel of the game window.
click() {
    xdotool mousemove --window "$window" --sync "$1" "$2" click 1
    # Moved off again, so that no hover highlight stays in a screenshot.
    xdotool mousemove --window "$window" --sync 500 650
}

# grab NAME [GEOMETRY]: saves the window, or the part GEOMETRY of it, as
# $work/NAME.png and prints the file's path.
grab() {
    local file=$work/$1.png
    # import waits for ever on a window that goes away while it reads it.
    timeout 10 import -window "$window" ${2:+-crop "$2"} +repage "$file" 2>/dev/null || return 1
    echo "$file"
}

same_picture() { compare -metric AE "$1" "$2" null: 2>/dev/null; }

# looks_like FILE GEOMETRY: that part of the window looks as it did in FILE.
looks_like() {
    local now
    now=$(grab now "$2") && same_picture "$1" "$now"
}

# share_of COLOUR FILE: the share of FILE's pixels that are exactly COLOUR, 0 to 1.
share_of() {
    convert "$2" -fill black +opaque "$1" -fill white -opaque "$1" -colorspace gray -format '%[fx:mean]' info:
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# ball_place: the centre of the ball, as LEFT,TOP in the window; nothing when
# no ball shows in the court (it may be behind a player).
ball_place() {
    local file box
    file=$(grab court "$court") || return 1
    box=$(convert "$file" -fill black +opaque white -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    ((BASH_REMATCH[1] > 0)) || return 0
    echo "$((court_left + BASH_REMATCH[3] + BASH_REMATCH[1] / 2)),$((court_top + BASH_REMATCH[4] + BASH_REMATCH[2] / 2))"
}

ball_at() { [ "$(ball_place)" = "$1" ]; }

# Blue's shirt, a colour no other sprite wears.
readonly blue_shirt='rgb(40,70,170)'

# blue_place: the top-left corner of blue's shirt in the court, as LEFT,TOP.
blue_place() {
    local file box
    file=$(grab court "$court") || return 1
    box=$(convert "$file" -fill black +opaque "$blue_shirt" -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    echo "${BASH_REMATCH[3]},${BASH_REMATCH[4]}"
}

blue_at() { [ "$(blue_place)" = "$1" ]; }

blue_left_of() {
    local now
    now=$(blue_place) && [ -n "$now" ] && ((${now%%,*} < ${1%%,*}))
}

ball_moved_from() {
    local now
    now=$(ball_place) && [ -n "$now" ] && [ "$now" != "$1" ]
}

# court_stays_still SECONDS: nothing moves in the lower court for SECONDS.
court_stays_still() {
    local before
    before=$(grab lower_court_before "$lower_court") || return 1
    holds_for "$1" looks_like "$before" "$lower_court"
}

# The announcer box shows: most of its place is its dark green, with yellow
# text on it. One pass over the grab, as the test clock's announcements are
# short.
ann_shown() {
    local file
    file=$(grab ann "$ann_box") || return 1
    convert "$file" -format %c histogram:info: | awk '
        { total += $1 } / #004000/ { green = $1 + 0 } / #FFFF00/ { yellow = $1 + 0 }
        END { exit !(green > total / 2 && yellow > 0) }'
}

ann_hidden() {
    local file
    file=$(grab ann "$ann_box") || return 1
    ! above "$(share_of 'rgb(0,64,0)' "$file")" 0
}

# caption_width: how wide the text of the timeout label is, in pixels. The
# label centres "(ESC) Resume" (in timeout) and the longer "(ESC) Timeout"
# (running) on its black box.
caption_width() {
    local file box
    file=$(grab caption "$timeout_label") || return 1
    box=$(convert "$file" -colorspace gray -threshold 50% -format '%@' info: 2>/dev/null)
    echo "${box%%x*}"
}

caption_wider_than() {
    local width
    width=$(caption_width) && [ -n "$width" ] && ((width > $1))
}

# settings_hold BYTES: the settings file holds exactly BYTES.
settings_hold() { cmp -s <(printf '%s' "$1") "$folder/settings" 2>/dev/null; }

# spelled: the bytes of stdin one character at a time, \r and \n shown as such.
spelled() { od -An -c | tr -s ' \n' ' '; }

expect_settings() {
    settings_hold "$1" ||
        fail "the settings file should hold '$(printf '%s' "$1" | spelled)' but holds '$(spelled <"$folder/settings")'"
}

# answer_quit_prompt [ANSWER]: presses End, waits for the quit prompt and
# answers it: ANSWER typed over the "Y" it offers, or the "Y" as it is.
answer_quit_prompt() {
    local prompt
    press End
    prompt=$(timeout 10 xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Exit The Game$' | head -n 1)
    [ -n "$prompt" ] || fail "no quit prompt titled \"Exit The Game\" showed after End"
    timeout 10 xdotool windowfocus --sync "$prompt" || fail "cannot focus the quit prompt"
    if [ $# -gt 0 ]; then
        xdotool key ctrl+a
        xdotool type "$1"
    fi
    xdotool key Return
}

# host_says_where SECONDS: waits for the host's lines on its standard output,
# $host_folder.out; where to join it on the loopback in $address, its join
# code in $code.
host_says_where() {
    has_code() { grep -q '^code ' "$host_folder.out"; }
    wait_for "$1" has_code || fail "the host printed no join code: $(cat "$host_errors")"
    address=$(awk '/^join 127\.0\.0\.1:/ { print $2 }' "$host_folder.out")
    code=$(awk '/^code / { print $2 }' "$host_folder.out")
    [ -n "$address" ] || fail "the host printed no loopback address: $(cat "$host_folder.out")"
}

# Two games side by side, a host's in $host_window and a guest's in
# $guest_window: the scoreboard's labels and boxes ("Player 2 Score" on both
# once the friend plays blue) are the same picture on both.
readonly scoreboard=210x93+0+176
on() { window=$1; }
board() { on "$1" && grab "board-$1-$2" "$scoreboard"; }
same_boards() {
    local host guest
    host=$(board "$host_window" "$1") && guest=$(board "$guest_window" "$1") && same_picture "$host" "$guest"
}

# hold KEY: the key held for a second in the game's window (an xdotool keysym,
# typed at the key that carries it in the keyboard's layout).
hold() {
    timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the game window"
    xdotool keydown "$1"
    sleep 1
    xdotool keyup "$1"
}

# held_in_timeout KEY: KEY held in a timeout, then play again: the moves it
# made show at the first tick, before a point's end can put the players back
# at their places, which a key held in play may meet.
held_in_timeout() {
    press Escape
    hold "$1"
    press Escape
}

# two_people_playing: a start with F2 in timeout, then play; blue's place in $standing.
two_people_playing() {
    start_game
    wait_for 10 ball_at 188,567 || fail "the game did not show its court"
    press F2 Escape
    wait_for 5 ball_moved_from 188,567 || fail "play did not resume"
    standing=$(blue_place)
    [ -n "$standing" ] || fail "blue's sprite is not on the court"
}

# talk_on_without_intro: with the game in timeout after its first resume,
# types "Y" into the talking-and-music box; the next resume turns the cues on
# and, the intro being spent, plays at once.
talk_on_without_intro() {
    click ${control_centre[talkingBox]}
    xdotool key ctrl+a
    xdotool type Y
}

# The wave files launched so far, one a line, in the order of launch.
cues() { [ -f "$cue_log" ] && awk '{ print $NF }' "$cue_log"; }

cue_count() { cues | wc -l; }

cues_at_least() { (($(cue_count) >= $1)); }
