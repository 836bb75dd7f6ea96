#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build into a scratch prefix and checks that the installed program is whole: the
# program beside its pictures, the command linked to it and the desktop entry that starts it; then
# starts it through the command and requires it to come up and stay up without a warning. The
# package test checks the rest of what a desktop sees (icons, metainfo, manual pages).
#
# usage: install_test.sh BUILD_DIR COMMAND_DIR PROGRAM_DIR DATADIR APP_ID PICTURE...
# where COMMAND_DIR, PROGRAM_DIR and DATADIR are the install folders relative to the prefix,
# APP_ID names the desktop entry and each PICTURE is a source file the program must find beside
# itself.
set -euo pipefail

build_dir=$1 command_dir=$2 program_dir=$3 datadir=$4 app_id=$5
shift 5
pictures=("$@")

# shellcheck source=scripts/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix" "$prefix.log"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
}

program="$prefix/$program_dir/vudurivivu"
command="$prefix/$command_dir/vudurivivu"

[[ -f $program && -x $program ]] || fail "no executable program at $program"

# A relative link keeps working wherever the tree is unpacked; an absolute one would point back
# into this scratch prefix, or into the machine's own /usr.
if [[ -L $command ]]; then
    link_target="$(readlink "$command")"
    [[ $link_target != /* ]] || fail "$command is an absolute link to $link_target"
    [[ "$(readlink -f "$command")" == "$(readlink -f "$program")" ]] \
        || fail "$command leads to $(readlink -f "$command"), not to $program"
else
    fail "$command is not a symbolic link"
fi

((${#pictures[@]})) || fail "no picture was given to look for"
for picture in "${pictures[@]}"; do
    installed="$prefix/$program_dir/$(basename "$picture")"
    if [[ ! -f $installed ]]; then
        fail "picture $(basename "$picture") is not beside the program"
    elif ! cmp -s "$picture" "$installed"; then
        fail "picture $installed differs from $picture"
    fi
done

desktop_entry="$prefix/$datadir/applications/$app_id.desktop"
if [[ -f $desktop_entry ]]; then
    # The menu starts the command by name: it must be the one the install put in place.
    exec_line="$(grep -m1 '^Exec=' "$desktop_entry" || true)"
    [[ ${exec_line#Exec=} == "$(basename "$command")" ]] \
        || fail "desktop entry starts '${exec_line#Exec=}', not the installed command"
else
    fail "no desktop entry at $desktop_entry"
fi

# Started through the command, the program must find its pictures beside the file the link
# leads to: a missing one is reported on standard error. It must also come up and stay up: it
# handles SIGTERM from its event loop only, so once it watches for SIGTERM, an end with status 0
# after one shows that everything before the event loop, pictures included, was done without a
# crash, however slow the build.
#
# A desktop session gives every program a private runtime folder; without one Qt warns, and that
# warning would hide the one this test listens for.
mkdir -m 700 "$prefix/runtime"
run_program() { # output file for standard error; prints how the run went
    (cd "$prefix" && XDG_RUNTIME_DIR="$prefix/runtime" QT_QPA_PLATFORM=offscreen \
        exec "$command") >/dev/null 2>"$1" &
    local pid=$! status=0
    watches() { ! kill -0 "$pid" 2>/dev/null || catches_signal "$pid" 15; }
    if ! wait_until 60 watches; then
        kill -s KILL "$pid"
        wait "$pid" || true
        echo "never watched for SIGTERM"
    elif ! kill -s TERM "$pid" 2>/dev/null; then
        wait "$pid" || status=$?
        echo "ended by itself with status $status"
    else
        wait "$pid" || status=$?
        echo "ended with status $status on SIGTERM"
    fi
}

outcome="$(run_program "$prefix/stderr.txt")"
[[ $outcome == "ended with status 0 on SIGTERM" ]] || fail "the installed program $outcome"
if [[ -s $prefix/stderr.txt ]]; then
    fail "the installed program wrote to standard error:"
    cat "$prefix/stderr.txt" >&2
fi

# The same start with the pictures taken away must complain, or the silence above proves nothing
# about where the program looks.
for picture in "${pictures[@]}"; do
    rm -f "$prefix/$program_dir/$(basename "$picture")"
done
run_program "$prefix/stderr.txt" >/dev/null
grep -q "Cannot load" "$prefix/stderr.txt" \
    || fail "without its pictures the installed program did not report them missing"

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the installed program is complete and starts from $command"
