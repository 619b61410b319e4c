#!/usr/bin/env bash
# Runs a command as on a desktop whose screen reader is on: in a D-Bus session
# of its own with the accessibility bus enabled, on a virtual X server. Qt
# turns its accessibility on only there.
#
#   on_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ -z "${FRONTON_ACCESSIBILITY_SESSION:-}" ]; then
    exec env FRONTON_ACCESSIBILITY_SESSION=1 dbus-run-session -- "$0" "$@"
fi
# What a screen reader sets as it starts; the bus starts on this first call.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<true>" >/dev/null
exec env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
