#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A display session of its own, for the real-window tests, the benchmarks and the pictures: an
# X server (Xvfb) on a free display, openbox as its window manager, and a private home, so that
# neither the user's settings nor another run change what is seen.
#
# Sourced, it gives the session_* functions and wait_until below; the caller calls session_stop
# when it ends (from its EXIT trap). Run, it runs one command in such a session and ends it after:
#   scripts/x_session.sh COMMAND [ARGUMENTS...]
# with VUDURIVIVU_WM=none for an X server without a window manager.

# The session's processes, newest first: session_stop ends them in that order.
session_pids=()
session_folder=

now_us() { echo "${EPOCHREALTIME/./}"; }

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
wait_until() {
    local deadline=$(($(now_us) + $1 * 1000000))
    shift
    until "$@"; do
        (($(now_us) < deadline)) || return 1
        sleep 0.1
    done
}

# catches_signal PID NUMBER: the process PID handles signal NUMBER itself (its SigCgt mask says
# so), so from then on that signal reaches the program rather than ending it.
catches_signal() {
    local mask
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
    [[ -n $mask ]] && (((16#$mask >> ($2 - 1)) & 1))
}

# session_add_pid PID: one more process for session_stop to end.
session_add_pid() { session_pids=("$1" "${session_pids[@]}"); }

# session_private_home FOLDER: a home, configuration, cache and runtime folder inside FOLDER, which
# the session's programs use in place of the user's.
session_private_home() {
    session_folder=$1
    export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config" XDG_CACHE_HOME="$1/home/.cache"
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # Leaks that belong to outside libraries, which a sanitizer build would count against the
    # program: libdbus keeps a buffer it never frees when no session bus answers Qt; Qt's Wayland
    # platform leaves some of libwayland-client's proxies behind at exit; and Mesa's EGL
    # (libEGL_mesa.so), which Qt's Wayland platform starts, keeps 128 bytes in the driver it loads.
    # That driver is unloaded before the report, so its frame names no library, or whichever was
    # mapped there since; the Wayland test takes whole stacks, which pass through libEGL_mesa.so.
    printf 'leak:%s\n' libdbus-1.so libwayland-client.so libEGL_mesa.so >"$1/leaks.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$1/leaks.supp:print_suppressions=0"
}

# session_start_x: an Xvfb on a free display (1280x1024), exported as DISPLAY; nothing of the user's
# Wayland session is left for the programs to choose instead.
session_start_x() {
    local log="$session_folder/xvfb.log"
    # Xvfb picks a free display itself and writes its number once it accepts connections.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$session_folder/display" >"$log" 2>&1 &
    session_add_pid $!
    if ! wait_until 15 test -s "$session_folder/display"; then
        echo "FAIL: Xvfb did not start:"
        cat "$log"
        return 1
    fi
    DISPLAY=":$(head -n 1 "$session_folder/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
}

window_manager_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# session_start_openbox: openbox on DISPLAY, with its stock settings rather than the user's.
session_start_openbox() {
    local log="$session_folder/openbox.log" config=()
    [[ -r /etc/xdg/openbox/rc.xml ]] && config=(--config-file /etc/xdg/openbox/rc.xml)
    openbox --sm-disable "${config[@]}" >"$log" 2>&1 &
    session_add_pid $!
    if ! wait_until 15 window_manager_is_up; then
        echo "FAIL: openbox did not start:"
        cat "$log"
        return 1
    fi
}

# session_start FOLDER: a private home in FOLDER, an X server and, unless VUDURIVIVU_WM=none,
# openbox.
session_start() {
    session_private_home "$1" && session_start_x || return 1
    [[ ${VUDURIVIVU_WM:-openbox} == none ]] || session_start_openbox
}

# session_stop: ends the session's processes, newest first, and removes its folder.
session_stop() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    session_pids=()
    [[ -n $session_folder ]] && rm -rf "$session_folder"
    session_folder=
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    (($#)) || {
        echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
        exit 2
    }
    trap session_stop EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    session_start "$(mktemp -d)" >&2 || exit 1
    export QT_QPA_PLATFORM=xcb
    "$@"
fi
