# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the real-window scripts: counting checks, and (from scripts/x_session.sh) the display
# session and waiting for it to catch up. Sourced, not run.

# shellcheck source=scripts/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

checks=0
failures=0
pass() {
    ((++checks))
    echo "ok: $*"
}
fail() {
    ((++checks))
    ((++failures))
    echo "FAIL: $*"
}

# The program under test: its process is program_pid, its main window (found by find_window)
# window, titled $title.
program_pid=
window=
program_runs() { [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; }
program_ended() { ! program_runs; }
# Ends the program under test at once, if it still runs, and forgets it.
kill_program() {
    if [[ -n $program_pid ]]; then
        kill -s KILL "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    fi
    program_pid=
}

# shellcheck disable=SC2154 # the sourcing script sets the title
find_window() {
    window=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^${title//./\\.}\$" \
        2>/dev/null | head -n 1)
    [[ -n $window ]]
}
# The window manager has taken the window in: it says how wide its frame is.
window_is_framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }

# Prints where window ID's top-left corner is on the screen, as "X Y".
upper_left_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        END { print x, y }'
}

# expect_end_after HOW SECONDS LOG: waits for the program to end after HOW, and expects status 0;
# shows LOG, its standard error, when the status is another.
expect_end_after() {
    if ! wait_until "$2" program_ended; then
        fail "the program still runs ${2}s after $1"
        kill_program
        return 1
    fi
    wait "$program_pid"
    local status=$?
    program_pid=
    if ((status == 0)); then
        pass "$1 ends the program with status 0"
    else
        fail "$1 ends the program with status $status; its standard error:"
        cat "$3"
        return 1
    fi
}
