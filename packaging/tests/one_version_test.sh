#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One version number for everything: CMake's project version, the newest entry
# of debian/changelog, the metainfo's newest release (dated as that entry) and
# what the game says to --version.
#   one_version_test.sh SOURCE-DIR VERSION GAME
set -euo pipefail
top=$1 version=$2 game=$3

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

changelog() { dpkg-parsechangelog -l "$top/debian/changelog" -S "$1"; }
release() { xmllint --xpath "string(/component/releases/release[1]/@$1)" "$top"/packaging/*.metainfo.xml; }

[ "$(changelog Version)" = "$version" ] || fail "debian/changelog is at $(changelog Version), CMake at $version"
[ "$(release version)" = "$version" ] || fail "the metainfo's newest release is $(release version), CMake's $version"
released=$(date -u -d "$(changelog Date)" +%F)
[ "$(release date)" = "$released" ] || fail "the metainfo dates $version $(release date), debian/changelog $released"
said=$(QT_QPA_PLATFORM=offscreen "$game" --version 2>&1) || fail "--version failed: $said"
[ "$said" = "fronton $version" ] || fail "--version says: $said"

((failures == 0))
