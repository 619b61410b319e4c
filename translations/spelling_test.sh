#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on a word of a translation that the language's Debian dictionary does
# not know, unless it is one of the known words: names, key names, short forms.
#
#   spelling_test.sh KNOWN-WORDS TS-FILE=DICTIONARY[,DICTIONARY]...
#
# A word is right in any of the dictionaries given for its file: Portuguese's
# one file is spelled for Brazil and Portugal alike.
set -euo pipefail

command -v hunspell >/dev/null || { echo "FAIL: hunspell is missing (tools/setup installs it)"; exit 1; }
known=$1
shift

# Every translation of a .ts file, one line of the screen a line.
translations() {
    python3 - "$1" <<'PYTHON'
import html, re, sys
ts = open(sys.argv[1], encoding="utf-8").read()
for text in re.findall(r"<translation>(.*?)</translation>", ts, re.S):
    print(html.unescape(re.sub(r"<byte [^>]*>", "", text)))
PYTHON
}

status=0
for pair in "$@"; do
    ts=${pair%%=*} dictionaries=${pair#*=}
    unknown=$(translations "$ts" | hunspell -d "$dictionaries" -l | sort -u | grep -vxFf "$known" || true)
    if [ -n "$unknown" ]; then
        echo "${ts##*/}: words $dictionaries does not know:"
        echo "$unknown"
        status=1
    fi
done
exit $status
