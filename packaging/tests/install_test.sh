#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` lays out a game that runs: the launcher as `fronton` on the
# PATH, the desktop entry, metainfo, icons at every hicolor size and as SVG, and the man page, and
# an installed launcher that finds the installed cue maker and game. The
# folders are the build's own, relative to the prefix: a package moves the
# command to games/, for one.
#   install_test.sh BUILD-DIR APP-ID HAS-GAME(0|1) VERSION BINDIR GAMEDIR DATADIR MANDIR
set -euo pipefail
build=$1 id=$2 has_game=$3 version=$4 bindir=$5 gamedir=$6 datadir=$7 mandir=$8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for program in "$bindir/fronton" "$gamedir/make-cue-pack"; do
    [ -x "$prefix/$program" ] || fail "$program is not installed as a program"
done
for file in "$datadir/applications/$id.desktop" "$datadir/metainfo/$id.metainfo.xml" "$mandir/man6/fronton.6"; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%wx%h' "$icon" 2>&1)" = "${size}x${size}" ] \
        || fail "no ${size}x${size} icon at $icon"
done
svg=$prefix/$datadir/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg' "$svg" 2>/dev/null || fail "no scalable icon at $svg"

# A stand-in game shows that the installed launcher made the cue pack with the
# installed cue maker: there is no source tree beside the prefix to find one in.
printf '#!/bin/sh\npwd >"%s"\n' "$work/ran-in" >"$work/game"
chmod +x "$work/game"
XDG_DATA_HOME=$work/data FRONTON_BIN=$work/game "$prefix/$bindir/fronton"
[ "$(cat "$work/ran-in")" = "$work/data/fronton" ] || fail "the game did not start in its folder"
[ -s "$work/data/fronton/endmusic.wav" ] || fail "the installed launcher made no cue pack"

if ((has_game)); then
    [ -x "$prefix/$gamedir/fronton" ] || fail "the game is not installed"
    said=$(HOME=$work/home QT_QPA_PLATFORM=offscreen "$prefix/$bindir/fronton" --version 2>&1) \
        || fail "the installed game fails --version: $said"
    [[ $said == *"$version"* ]] || fail "--version says: $said"
fi

((failures == 0))
