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

# wait_for_window SECONDS LOG: waits for the program's window to be found and taken in by the
# window manager; fails, showing LOG (its standard error), when the program ends first or the time
# runs out.
wait_for_window() {
    local deadline=$(($(now_us) + $1 * 1000000))
    until find_window && window_is_framed; do
        if program_ended; then
            wait "$program_pid"
            fail "the program ended before its window opened (status $?); its standard error:"
            cat "$2"
            program_pid=
            return 1
        fi
        if (($(now_us) >= deadline)); then
            fail "no managed window titled '$title' within ${1}s; its standard error:"
            cat "$2"
            kill_program
            return 1
        fi
        sleep 0.1
    done
}

# close_through_window_manager WHO SECONDS LOG: closes the window as a person would, through the
# window manager WHO (which sends WM_DELETE_WINDOW), and expects the program to end by itself
# with status 0.
close_through_window_manager() {
    wmctrl -i -c "$window"
    expect_end_after "closing the window through $1" "$2" "$3"
}

skips_taskbar() { xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR'; }
# expect_skips_taskbar: Qt writes the window's own states when it maps it; the window manager
# keeps those it knows.
expect_skips_taskbar() {
    if wait_until 5 skips_taskbar; then
        pass "_NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR"
    else
        fail "$(xprop -id "$window" _NET_WM_STATE) has no _NET_WM_STATE_SKIP_TASKBAR"
    fi
}

# expect_at_top_left: the frame's top-left corner is at 0, 0, so the client sits just inside the
# frame's left and top.
expect_at_top_left() {
    local left top x y
    read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.* = //' | tr -d ',')
    read -r x y < <(upper_left_of "$window")
    if [[ "$x $y" == "$left $top" ]]; then
        pass "the window is at the top-left: client area at $x, $y inside a frame at 0, 0"
    else
        fail "the client area is at $x, $y; a frame at 0, 0 would put it at $left, $top"
    fi
}

# expect_refused_actions WHO ACTION...: the window manager WHO allows closing the window but
# none of the _NET_WM_ACTION_ACTIONs.
expect_refused_actions() {
    local who=$1 actions action
    shift
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    for action in "$@"; do
        if grep -q "_NET_WM_ACTION_$action\b" <<<"$actions"; then
            fail "$who allows _NET_WM_ACTION_$action"
        else
            pass "$who does not allow _NET_WM_ACTION_$action"
        fi
    done
    if grep -q '_NET_WM_ACTION_CLOSE\b' <<<"$actions"; then
        pass "$who allows closing"
    else
        fail "$who does not allow _NET_WM_ACTION_CLOSE"
    fi
}

# expect_only_lines LOG [WHAT PATTERN]: every line of LOG, the program's standard error, matches
# the extended regular expression PATTERN (WHAT says what those lines are); without them, LOG is
# empty.
expect_only_lines() {
    local others
    if (($# > 2)); then
        others=$(grep -v -E -- "$3" "$1")
    else
        others=$(cat "$1")
    fi
    if [[ -z $others ]]; then
        pass "nothing on standard error${2:+ but $2}"
    else
        fail "standard error holds more than ${2:-nothing}:"
        echo "$others"
    fi
}

# expect_one_line LOG PATTERN WHAT: LOG, the program's standard error, is one line, WHAT, matching
# the extended regular expression PATTERN.
expect_one_line() {
    if [[ $(wc -l <"$1") -eq 1 ]] && grep -q -E -- "$2" "$1"; then
        pass "one line, $3: $(cat "$1")"
    else
        fail "standard error is not the one line $3:"
        cat "$1"
    fi
}
