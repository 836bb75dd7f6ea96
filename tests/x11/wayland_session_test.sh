#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the built program as a GNOME Wayland session starts it, under a headless mutter of its
# own, with no platform named. With Xwayland there (WAYLAND_DISPLAY and DISPLAY both set), it runs
# as an X client: its window is at the top-left, out of the task bar, offers neither minimizing nor
# maximizing, and nothing is written on standard error. With WAYLAND_DISPLAY alone, it runs on
# Wayland: its titled window is drawn, it keeps running and writes nothing but the protocol trace.
#
# Usage: wayland_session_test.sh PATH/TO/vudurivivu
set -uo pipefail

program=${1:?usage: wayland_session_test.sh PATH/TO/vudurivivu}
title='VUDURIVIVU v1.1'
# A sanitizer build starts several times slower; every wait allows for it.
start_timeout=40
exit_timeout=30

for tool in mutter dbus-run-session xprop xwininfo xdotool wmctrl; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: '$tool' is missing; ./scripts/setup.sh installs it"
        exit 1
    }
done
[[ -x $program ]] || {
    echo "FAIL: $program is not a program"
    exit 1
}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# mutter wants a session bus; the test has one of its own.
if [[ -z ${WAYLAND_SESSION_TEST_BUS:-} ]]; then
    exec env WAYLAND_SESSION_TEST_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=tests/x11/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

mutter_pid=
clean_up() {
    kill_program
    session_stop
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
session_private_home "$(mktemp -d)"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

# start_mutter NAME [OPTIONS...]: a headless mutter whose Wayland socket is NAME, and with
# Xwayland unless told --no-x11; DISPLAY and XAUTHORITY then name Xwayland.
start_mutter() {
    local name=$1 log="$session_folder/mutter-$1.log"
    shift
    # The folder of X sockets comes with the first X server since boot, and mutter will not start
    # Xwayland without it; on a fresh machine it is made as the system would make it.
    [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix
    mutter --headless --wayland --virtual-monitor 1280x1024 --wayland-display="$name" "$@" \
        >"$log" 2>&1 &
    mutter_pid=$!
    session_add_pid "$mutter_pid"
    if ! wait_until 15 test -S "$XDG_RUNTIME_DIR/$name"; then
        echo "FAIL: mutter did not start:"
        cat "$log"
        return 1
    fi
    [[ " $* " == *" --no-x11 "* ]] && return 0
    xwayland_is_up() {
        grep -q 'Using public X11 display' "$log" \
            && compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null
    }
    if ! wait_until 15 xwayland_is_up; then
        echo "FAIL: mutter started no Xwayland:"
        cat "$log"
        return 1
    fi
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    export DISPLAY XAUTHORITY
    wait_until 15 window_manager_is_up || {
        echo "FAIL: mutter does not manage Xwayland's windows"
        return 1
    }
}

stop_mutter() {
    kill "$mutter_pid" 2>/dev/null && wait "$mutter_pid" 2>/dev/null
    mutter_pid=
    unset DISPLAY XAUTHORITY
}


# start_program LOG [SETTINGS...]: the program, in a session that names no platform, as a Wayland
# session's desktop starts it (XDG_SESSION_TYPE=wayland makes Qt itself choose Wayland).
start_program() {
    local log=$1
    shift
    (
        cd "$(dirname "$program")" || exit 1
        exec env -u QT_QPA_PLATFORM -u QT_LOGGING_RULES -u QT_SCALE_FACTOR -u QT_FONT_DPI \
            XDG_SESSION_TYPE=wayland "$@" "$program"
    ) >/dev/null 2>"$log" &
    program_pid=$!
}


# --- 1. A Wayland session with Xwayland: the program is an X client -----------------------------

echo "== WAYLAND_DISPLAY and DISPLAY"
start_mutter vudurivivu-with-x || exit 1
echo "mutter on Wayland socket vudurivivu-with-x, Xwayland on $DISPLAY"
x_log="$session_folder/with-x.stderr"
start_program "$x_log" WAYLAND_DISPLAY=vudurivivu-with-x
found_or_ended() { program_ended || find_window; }
wait_until "$start_timeout" found_or_ended
if find_window && wait_until 10 window_is_framed; then
    pass "the window is an X client of Xwayland"
    xprop -id "$window" _NET_WM_STATE _NET_WM_ALLOWED_ACTIONS _NET_FRAME_EXTENTS | sed 's/^/    /'

    skips_taskbar() { xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR'; }
    if wait_until 5 skips_taskbar; then
        pass "_NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR"
    else
        fail "$(xprop -id "$window" _NET_WM_STATE) has no _NET_WM_STATE_SKIP_TASKBAR"
    fi

    # The frame's top-left corner is at 0, 0 when the client sits just inside its left and top.
    read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.* = //' | tr -d ',')
    read -r x y < <(upper_left_of "$window")
    if [[ "$x $y" == "$left $top" ]]; then
        pass "the window is at the top-left: client area at $x, $y inside a frame at 0, 0"
    else
        fail "the client area is at $x, $y; a frame at 0, 0 would put it at $left, $top"
    fi

    # mutter takes the functions the window's Motif hints leave out away from it.
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        if grep -q "_NET_WM_ACTION_$action\b" <<<"$actions"; then
            fail "mutter allows _NET_WM_ACTION_$action"
        else
            pass "mutter does not allow _NET_WM_ACTION_$action"
        fi
    done
    if grep -q '_NET_WM_ACTION_CLOSE\b' <<<"$actions"; then
        pass "mutter allows closing"
    else
        fail "mutter does not allow _NET_WM_ACTION_CLOSE"
    fi

    wmctrl -i -c "$window"
    expect_end_after "closing the window through mutter" "$exit_timeout" "$x_log"
else
    fail "no managed X window titled '$title' within ${start_timeout}s; standard error:"
    cat "$x_log"
    kill_program
fi
if [[ -s $x_log ]]; then
    fail "standard error is not empty:"
    cat "$x_log"
else
    pass "nothing on standard error"
fi
stop_mutter

# --- 2. A Wayland session without an X display: the program is a Wayland client -----------------

echo "== WAYLAND_DISPLAY alone"
start_mutter vudurivivu-wayland --no-x11 || exit 1
wayland_log="$session_folder/wayland.stderr"
# libwayland writes each request and event on standard error: what the program asks of the
# compositor shows whether its window was made and drawn.
start_program "$wayland_log" WAYLAND_DISPLAY=vudurivivu-wayland WAYLAND_DEBUG=client
titled() { grep -q -F "set_title(\"$title\")" "$wayland_log"; }
drawn() { grep -q -E 'wl_surface@[0-9]+\.attach\(wl_buffer@' "$wayland_log"; }
shown_or_ended() { program_ended || { titled && drawn; }; }
wait_until "$start_timeout" shown_or_ended
if titled && drawn; then
    pass "on Wayland, a toplevel titled '$title' is made and drawn"
    sleep 1
    if program_runs; then
        pass "the program still runs once its window is shown"
        kill -s TERM "$program_pid"
        expect_end_after SIGTERM "$exit_timeout" "$wayland_log"
    else
        wait "$program_pid"
        fail "the program ended by itself with status $? once its window was shown"
        program_pid=
    fi
    # Everything but the protocol trace, which starts each line with a time in brackets.
    others=$(grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$wayland_log")
    if [[ -z $others ]]; then
        pass "nothing on standard error but the protocol trace"
    else
        fail "standard error holds more than the protocol trace:"
        echo "$others"
    fi
else
    fail "no Wayland window titled '$title' drawn within ${start_timeout}s; standard error:"
    grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$wayland_log" | tail -n 20
fi
stop_mutter

echo "$checks checks, $failures failed"
((failures == 0 && checks > 0))
