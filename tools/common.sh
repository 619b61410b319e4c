# SPDX-FileCopyrightText: 2026 The Frontón developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the set-up, check and packaging scripts share; sourced, never run.

# The flags of every checked build: ./check's builds share ccache's results
# with build/ only while they are the same.
checked_build_flags=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRONTON_WERROR=ON)

# apt_get ARGUMENTS...: apt-get as root (through sudo when we are not),
# without questions, waiting a while for another apt that holds the lock.
apt_get() {
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 "$@"
}

# step_of SCRIPT [STEP]: the step a build-and-test script was asked for, all
# by default, or its usage and exit status 2.
step_of() {
    case ${2:-all} in
        all | build | test) echo "${2:-all}" ;;
        *) echo "usage: $1 [build|test]" >&2; return 2 ;;
    esac
}

# run_tests FOLDER [CTEST ARGUMENTS...]: a build's tests, as many at a time as
# there are cores, each test's output shown when it fails.
run_tests() {
    local folder=$1
    shift
    ctest --test-dir "$folder" --output-on-failure --timeout 300 -j"$(nproc)" "$@"
}
