#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher starts the game in its game folder, with the cue pack of the
# desktop's language filled in there, and passes the player's arguments on
# untouched. A stand-in game writes
# down where it was started and with what, and the language the real game
# speaks there; it asks the real game what the launcher asks it. In two parts,
# each a test of its own:
#   launcher_test.sh folder FRONTON-LAUNCH FRONTON CUE-PACKS
#       the game folder as the launcher prepares it. CUE-PACKS holds the
#       English and the Spanish pack (CUE-PACKS/en, CUE-PACKS/es) as the cue
#       maker makes them, made once for the tests: the cue maker installed
#       beside the launcher here copies them, so that only the makers' own
#       tests wait for the voice.
#   launcher_test.sh desktops FRONTON-LAUNCH FRONTON DESKTOP-LANGUAGES-TABLE
#       the announcer speaks each desktop's language, as the window does
set -euo pipefail
part=$1
launcher=$(readlink -f "$2")
real_game=$(readlink -f "$3")
maker=$(dirname "$launcher")/../tools/cues/make-cue-pack
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/game" <<GAME
#!/bin/sh
case \$1 in --print-language | --print-answering-options) exec "$real_game" "\$@" ;; esac
{ pwd; printf '%s\\n' "\$@"; } >"\$GAME_LOG"
"$real_game" --print-language >"\$GAME_LOG.language"
GAME
chmod +x "$work/game"
export GAME_LOG=$work/game.log FRONTON_BIN=$work/game
# An English desktop, but where a step says otherwise.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
game_ran_in() {
    [ "$(cat "$GAME_LOG")" = "$(printf '%s\n' "$@")" ] || fail "game log reads: $(cat "$GAME_LOG")"
    rm -f "$GAME_LOG"
}
all_cues_in() {
    local cue
    for cue in $("$maker" --names); do
        [ -s "$1/$cue" ] || fail "$cue missing from $1"
    done
    [ -z "$(find "$1" -name '.cues.*')" ] || fail "scratch folder left in $1"
}

# install_launcher PREFIX MAKING: the launcher where `cmake --install` puts
# it, beside a stand-in cue maker that lists what the real one lists and,
# asked for a pack, runs the shell commands MAKING, which see its arguments.
install_launcher() {
    mkdir -p "$1/bin" "$1/libexec/fronton"
    cp "$launcher" "$1/bin/fronton"
    cat >"$1/libexec/fronton/make-cue-pack" <<MAKER
#!/bin/sh
case \$1 in --names | --languages) exec "$maker" "\$1" ;; esac
$2
MAKER
    chmod +x "$1/libexec/fronton/make-cue-pack"
}

# Installed with a cue pack for each language, whose cues say which they are,
# and a cue maker that fails should it run.
prefix=$work/prefix
install_launcher "$prefix" 'echo "the cue maker ran" >&2; exit 1'
for language in $("$maker" --languages); do
    mkdir -p "$prefix/share/fronton/cues/$language"
    for cue in $("$maker" --names); do
        echo "shipped $language $cue" >"$prefix/share/fronton/cues/$language/$cue"
    done
done
# installed_speaks LANGUAGE [ENVIRONMENT...]: the installed launcher, started in
# ENVIRONMENT, leaves the game copies of the installed LANGUAGE pack, the
# player's own recording ($own, once there is one) aside, and says nothing.
own=
installed_speaks() {
    local language=$1 cue said
    shift
    env "$@" "XDG_DATA_HOME=$work/installed" "$prefix/bin/fronton" 2>"$work/stderr"
    game_ran_in "$folder"
    for cue in $("$maker" --names); do
        [ "$cue" = "$own" ] || cmp -s "$prefix/share/fronton/cues/$language/$cue" "$folder/$cue" \
            || fail "$cue in the folder is not the installed $language one ($*)"
    done
    [ -z "$own" ] || [ "$(cat "$folder/$own")" = "my own recording" ] || fail "the player's own cue was replaced ($*)"
    [ ! -e "$folder/cues" ] || fail "a pack was kept in the game folder ($*)"
    [ -z "$(find "$folder" -name '.cues.*')" ] || fail "scratch folder left in $folder"
    # Bash's own word on a locale this machine has not generated is no word of the launcher's.
    said=$(grep -v ': warning: setlocale: ' "$work/stderr" || true)
    [ -z "$said" ] || fail "the launcher said: $said"
}

if [ "$part" = desktops ]; then
    echo "every desktop of the table: the announcer speaks the window's language, or English where it has no voice for it"
    table=$4
    folder=$work/installed/fronton own=point2.wav
    mkdir -p "$folder"
    echo "my own recording" >"$folder/$own"
    voiced=$'\n'$("$maker" --languages)$'\n'
    while IFS='|' read -r -a cells; do
        cells=("${cells[@]// /}")
        [[ ${#cells[@]} -eq 0 || ${cells[0]} == \#* ]] && continue
        desktop=()
        for variable in LANGUAGE LC_ALL LC_MESSAGES LANG; do
            value=${cells[0]}
            cells=("${cells[@]:1}")
            # env takes its -u options before any assignment.
            if [ "$value" = - ]; then desktop=(-u "$variable" "${desktop[@]}"); else desktop+=("$variable=$value"); fi
        done
        speaks=${cells[0]} voice=${cells[0]}
        [[ $voiced == *$'\n'"$speaks"$'\n'* ]] || voice=en
        installed_speaks "$voice" "${desktop[@]}"
        window=$(cat "$GAME_LOG.language")
        [ "$window" = "$speaks" ] || fail "the window speaks $window, not $speaks (${desktop[*]})"
        rm -f "$GAME_LOG.language"
    done <"$table"
    ((failures == 0))
    exit
fi

# Installed with no cue packs, as from source: the first start in a language
# makes its pack, here a copy of the one made for the tests.
packs=$(readlink -f "$4")
install_launcher "$work/no-packs" '[ "$1" = --language ] && [ $# -eq 3 ] && cp -- "'"$packs"'/$2"/* "$3"'
making=$work/no-packs/bin/fronton

echo "first start, no XDG_DATA_HOME: the folder under ~/.local/share, a relative FRONTON_BIN"
folder=$work/home/.local/share/fronton
(cd "$work" && HOME=$work/home FRONTON_BIN=./game "$making" one "two words" 2>"$work/stderr")
game_ran_in "$folder" one "two words"
all_cues_in "$folder"
grep -q "making the announcer's voice" "$work/stderr" ||
    fail "no word on the terminal while the cues were made: $(cat "$work/stderr")"

echo "later start: a cue of the player's own stays, a missing one comes back"
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME"
mv "$folder" "$XDG_DATA_HOME/"
folder=$XDG_DATA_HOME/fronton
echo "my own recording" >"$folder/point1.wav"
rm "$folder/07a.wav"
"$making"
game_ran_in "$folder"
[ "$(cat "$folder/point1.wav")" = "my own recording" ] || fail "the player's own cue was replaced"
all_cues_in "$folder"

# speaks LANGUAGE [ENVIRONMENT...]: the launcher, started in ENVIRONMENT,
# leaves the game the cue pack of LANGUAGE, the player's own point1.wav aside.
speaks() {
    local language=$1 cue
    shift
    env "$@" "$making" 2>"$work/stderr"
    game_ran_in "$folder"
    for cue in $("$maker" --names); do
        [ "$cue" = point1.wav ] || cmp -s "$folder/$cue" "$folder/cues/$language/$cue" ||
            fail "$cue is not the $language one ($*)"
    done
    [ "$(cat "$folder/point1.wav")" = "my own recording" ] || fail "the player's own cue was replaced ($*)"
}

echo "the desktop's language: the announcer speaks it, and each language's pack is kept"
speaks es LANG=es_ES.UTF-8
grep -q "making the announcer's voice" "$work/stderr" || fail "no Spanish pack was made"
cmp -s "$folder/cues/es/point2.wav" "$folder/cues/en/point2.wav" && fail "the Spanish pack speaks English"
speaks en LANG=en_GB.UTF-8
[ ! -s "$work/stderr" ] || fail "the English pack was made again: $(cat "$work/stderr")"
speaks es LC_MESSAGES=es_MX.UTF-8
speaks en LANG=C LANGUAGE=es # the C locale speaks English, as in the game
speaks es LANG=nl_NL.UTF-8 LANGUAGE=nl:es:fr
speaks en LANG=nl_NL.UTF-8
[ ! -s "$work/stderr" ] || fail "a pack was made again: $(cat "$work/stderr")"

echo "no voice: the game starts all the same, silent"
mkdir "$work/bin"
IFS=: read -ra path_dirs <<<"$PATH"
for dir in "${path_dirs[@]}"; do
    ln -s -t "$work/bin" "$dir"/* 2>/dev/null || true # the first of a name wins, as on the PATH
done
rm -f "$work/bin/flite"
XDG_DATA_HOME=$work/mute PATH=$work/bin "$launcher" 2>"$work/stderr"
game_ran_in "$work/mute/fronton"
[ -z "$(ls "$work/mute/fronton")" ] || fail "cues appeared without flite"
grep -q 'silent' "$work/stderr" || fail "no word of the missing cues: $(cat "$work/stderr")"

echo "installed with cue packs: the folder gets copies of the language's, and nothing is made"
folder=$work/installed/fronton
installed_speaks en
own=point2.wav
echo "my own recording" >"$folder/$own"
rm "$folder/endmusic.wav"
installed_speaks es LANG=es_ES.UTF-8
installed_speaks fr LANGUAGE=fr LANG=fr_FR.UTF-8

echo "--version asks the game alone, where it was started, and makes no folder"
(cd "$work" && XDG_DATA_HOME=$work/asked "$launcher" --version)
game_ran_in "$work" --version
[ ! -e "$work/asked" ] || fail "--version made a game folder"
said=$(XDG_DATA_HOME=$work/asked LANG=fr_FR.UTF-8 "$launcher" --print-language)
[ "$said" = fr ] || fail "--print-language said '$said' in French"
[ ! -e "$work/asked" ] || fail "--print-language made a game folder"
for option in $("$real_game" --print-answering-options); do
    XDG_DATA_HOME=$work/asked "$launcher" "$option" >/dev/null
    [ ! -e "$work/asked" ] || fail "$option made a game folder"
done
rm -f "$GAME_LOG"

((failures == 0))
