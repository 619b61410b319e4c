#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on a word of a translation that the language's Debian dictionaries do
# not know, unless it is one of the known words: names, key names, short forms.
# Fails too on a translation file with no line in the dictionaries' list.
#
#   spelling_test.sh KNOWN-WORDS DICTIONARIES-LIST TS-FILE...
set -euo pipefail

command -v hunspell >/dev/null || { echo "FAIL: hunspell is missing (tools/setup installs it)"; exit 1; }
known=$1 list=$2
shift 2

# Every translation of a .ts file, one line of the screen a line.
translations() {
    python3 - "$1" <<'PYTHON'
import html, re, sys
ts = open(sys.argv[1], encoding="utf-8").read()
for text in re.findall(r"<translation>(.*?)</translation>", ts, re.S):
    print(html.unescape(re.sub(r"<byte [^>]*>", "", text)))
PYTHON
}

declare -A dictionaries=()
while read -r language _ names; do
    [[ -z $language || $language == \#* ]] || dictionaries[$language]=$names
done <"$list"

status=0
for ts in "$@"; do
    language=${ts##*/fronton_} language=${language%.ts}
    names=${dictionaries[$language]:-}
    if [ -z "$names" ]; then
        echo "${ts##*/}: no line for \"$language\" in ${list##*/}"
        status=1
        continue
    fi
    [ "$names" != - ] || continue
    unknown=$(translations "$ts" | hunspell -d "$names" -l | sort -u | grep -vxFf "$known" || true)
    if [ -n "$unknown" ]; then
        echo "${ts##*/}: words $names does not know:"
        echo "$unknown"
        status=1
    fi
done
exit $status
