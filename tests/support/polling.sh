# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests in X11 and in Wayland: waits that poll a
# condition until it holds or its time is up, so that no test sleeps and hopes.

step() { echo "- $*"; }

now_ms() {
    local micro=${EPOCHREALTIME/[.,]/}
    echo $((micro / 1000))
}

seconds_to_ms() { awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }'; }

# wait_for SECONDS COMMAND [ARG...]: runs COMMAND every 50 ms until it
# succeeds; returns 1 once SECONDS have passed without success.
wait_for() {
    local deadline=$(($(now_ms) + $(seconds_to_ms "$1")))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# holds_for SECONDS COMMAND [ARG...]: COMMAND keeps succeeding, checked every
# 50 ms, for SECONDS; returns 1 at the first failure.
holds_for() {
    local deadline=$(($(now_ms) + $(seconds_to_ms "$1")))
    shift
    while (($(now_ms) < deadline)); do
        "$@" || return 1
        sleep 0.05
    done
}

not() { ! "$@"; }
