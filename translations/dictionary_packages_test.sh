#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless debian/control's Build-Depends name the same dictionary
# packages (hunspell-*) as the dictionaries' list, so that the package's build
# has every dictionary the spelling test reads.
#
#   dictionary_packages_test.sh DICTIONARIES-LIST DEBIAN-CONTROL
set -euo pipefail

listed=$(awk '!/^#/ && NF && $2 != "-" { gsub(",", "\n", $2); print $2 }' "$1" | sort)
depended=$(sed -n 's/^ \(hunspell-[^ ,]*\).*/\1/p' "$2" | sort)
if [ "$listed" != "$depended" ]; then
    echo "FAIL: the dictionary packages of ${1##*/} and the Build-Depends of ${2##*/} differ:"
    diff <(echo "$listed") <(echo "$depended") | sed -n 's/^< / only in the list: /p; s/^> / only in Build-Depends: /p'
    exit 1
fi
