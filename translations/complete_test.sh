#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text the player reads has no translation in some language, or
# when a translation is left over for a text the game no longer has.
#
#   complete_test.sh LUPDATE SOURCE-DIRS LUPDATE-OPTIONS TS-FILE...
#
# SOURCE-DIRS and LUPDATE-OPTIONS are CMake lists: words parted by semicolons.
#
# lupdate runs on copies, so the committed files stay as they are.
set -euo pipefail

lupdate=$1
IFS=';' read -r -a sources <<<"$2"
IFS=';' read -r -a options <<<"$3"
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "$@"; do
    copy=$scratch/${ts##*/}
    cp "$ts" "$copy"
    "$lupdate" -silent "${options[@]}" "${sources[@]}" -ts "$copy"
    # A message's source and translation come before its translation's type.
    left=$(grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep -o '<source>.*</source>' || true)
    if [ -n "$left" ]; then
        echo "${ts##*/}: texts without a finished translation, or translations of texts no longer in the game:"
        echo "$left"
        status=1
    fi
done
exit $status
