#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as on a desktop whose screen reader is on: in a D-Bus session
# of its own with the accessibility bus enabled, on a virtual X server. Qt
# turns its accessibility on only there.
#
#   on_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ -z "${FRONTON_ACCESSIBILITY_SESSION:-}" ]; then
    # The accessibility bus's socket lies in the runtime folder, by default
    # one for all of the user's programs: two runs side by side would take
    # each other's bus and wait out D-Bus's timeouts.
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    env XDG_RUNTIME_DIR="$runtime" FRONTON_ACCESSIBILITY_SESSION=1 dbus-run-session -- "$0" "$@"
    exit
fi
# What a screen reader sets as it starts; the bus starts on this first call.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<true>" >/dev/null
# An X server of its own, which picks a free display number itself
# (-displayfd), so that tests running side by side never race for one.
ready=$(mktemp -u)
mkfifo "$ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$ready"' EXIT
read -r -t 30 number <"$ready" || { echo "the X server did not start" >&2; exit 1; }
DISPLAY=:$number QT_QPA_PLATFORM=xcb "$@"
