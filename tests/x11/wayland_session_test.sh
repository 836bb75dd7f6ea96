#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the built program as a GNOME Wayland session starts it, under a headless mutter of its
# own, with no platform named. With Xwayland there (WAYLAND_DISPLAY and DISPLAY both set), it runs
# as an X client: its window is at the top-left, out of the task bar, offers neither minimizing nor
# maximizing, and nothing is written on standard error. With WAYLAND_DISPLAY alone, named or given
# as the socket's absolute path, it runs on Wayland: its titled window is drawn and shown, it keeps
# running and writes nothing but the protocol trace.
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
if wait_for_window "$start_timeout" "$x_log"; then
    pass "the window is an X client of Xwayland"
    xprop -id "$window" _NET_WM_STATE _NET_WM_ALLOWED_ACTIONS _NET_FRAME_EXTENTS | sed 's/^/    /'
    expect_skips_taskbar
    expect_at_top_left
    # mutter takes the functions the window's Motif hints leave out away from it.
    expect_refused_actions mutter MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
    close_through_window_manager mutter "$exit_timeout" "$x_log"
fi
expect_only_lines "$x_log"
stop_mutter

# --- 2. A Wayland session without an X display: the program is a Wayland client -----------------

# expect_wayland_window LOG: the program, started with WAYLAND_DEBUG=client and its standard error
# in LOG, makes and draws its window, still runs once the compositor has shown it, and ends with
# status 0 on SIGTERM. libwayland writes each request and event on standard error, starting each
# line with a time in brackets: what the program asks of the compositor, and what it is told,
# show whether its window was made, drawn and shown.
expect_wayland_window() {
    local log=$1
    titled() { grep -q -F "set_title(\"$title\")" "$log"; }
    # The compositor's answer to a frame drawn into the window: the program has gone on, and
    # handled it.
    shown() {
        awk '/wl_surface@[0-9]+\.attach\(wl_buffer@/ { drawn = 1 }
            drawn && /^\[ *[0-9.]+\] wl_callback@[0-9]+\.done\(/ { shown = 1 }
            END { exit !shown }' "$log"
    }
    shown_or_ended() { program_ended || { titled && shown; }; }
    wait_until "$start_timeout" shown_or_ended
    if titled && shown; then
        pass "on Wayland, a toplevel titled '$title' is made, drawn and shown"
        if kill -s TERM "$program_pid" 2>/dev/null; then
            pass "the program still runs once its window is shown"
            expect_end_after SIGTERM "$exit_timeout" "$log"
        else
            wait "$program_pid"
            fail "the program ended by itself with status $? once its window was shown"
            program_pid=
        fi
        expect_only_lines "$log" "the protocol trace" '^\[ *[0-9]+\.[0-9]+\] '
    else
        if program_ended; then
            fail "the program ended before its Wayland window was shown; standard error:"
        else
            fail "no Wayland window titled '$title' shown within ${start_timeout}s; standard error:"
        fi
        grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$log" | tail -n 20
        kill_program
    fi
}

echo "== WAYLAND_DISPLAY alone"
start_mutter vudurivivu-wayland --no-x11 || exit 1
wayland_log="$session_folder/wayland.stderr"
start_program "$wayland_log" WAYLAND_DISPLAY=vudurivivu-wayland WAYLAND_DEBUG=client
expect_wayland_window "$wayland_log"

# libwayland takes a WAYLAND_DISPLAY that is an absolute path as the socket itself; the runtime
# folder given here holds no socket, so only that path leads to the compositor.
echo "== WAYLAND_DISPLAY as an absolute path"
other_runtime="$session_folder/other-runtime"
mkdir -m 700 "$other_runtime"
path_log="$session_folder/wayland-path.stderr"
start_program "$path_log" WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/vudurivivu-wayland" \
    XDG_RUNTIME_DIR="$other_runtime" WAYLAND_DEBUG=client
expect_wayland_window "$path_log"
stop_mutter

echo "$checks checks, $failures failed"
((failures == 0 && checks > 0))
