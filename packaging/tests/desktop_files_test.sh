#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo passes both AppStream validators and names this release, the
# desktop entry, metainfo and icon agree on the game's id, and the man page
# formats without a warning.
#   desktop_files_test.sh PACKAGING-DIR APP-ID VERSION LANGUAGE...
# LANGUAGE: each language the game has a translation of (the build lists them).
set -euo pipefail
dir=$1 id=$2 version=$3
shift 3
metainfo=$dir/$id.metainfo.xml

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

appstream-util validate-relax --nonet "$metainfo" || fail "metainfo is not valid"
# Software centres read it with AppStream's own, stricter validator.
appstreamcli validate --no-net --strict "$metainfo" || fail "metainfo is not valid for appstreamcli"

xpath() { xmllint --xpath "$1" "$metainfo"; }
[ "$(xpath 'string(/component/id)')" = "$id" ] || fail "metainfo id is not $id"
[ "$(xpath 'string(/component/launchable)')" = "$id.desktop" ] || fail "metainfo launches another entry"
[ "$(xpath 'string(/component/releases/release[1]/@version)')" = "$version" ] \
    || fail "newest release in the metainfo is not $version"
grep -qx "Icon=$id" "$dir/$id.desktop" || fail "desktop entry's icon is not $id"

# Players of every language the game speaks read its name, summary and
# description in their language.
for language in "$@"; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$dir/$id.desktop" || fail "desktop entry has no $key in $language"
    done
    [ -n "$(xpath "string(/component/summary[@xml:lang='$language'])")" ] || fail "metainfo has no $language summary"
    (($(xpath "count(/component/description/p[@xml:lang='$language'])") == \
        $(xpath "count(/component/description/p[not(@xml:lang)])"))) \
        || fail "metainfo's $language description has not every paragraph"
done

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$dir/fronton.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page: $warnings"

((failures == 0))
