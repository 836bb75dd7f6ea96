#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one command on an X server of its own (Xvfb, with openbox as window manager unless
# VUDURIVIVU_BENCH_WM=none), with a private home so that the user's settings change nothing.
# Usage: bench/on_xvfb.sh COMMAND [ARGUMENTS...]
#   e.g. bench/on_xvfb.sh build/default/bin/startup_compare --pairs 20 \
#            build/default/bin/vudurivivu build/default/bin/bare_window
set -euo pipefail
(($#)) || {
    echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
    exit 2
}

work=$(mktemp -d)
pids=()
clean_up() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap clean_up EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 150; ++i)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || {
    cat "$work/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

if [[ ${VUDURIVIVU_BENCH_WM:-openbox} != none ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for ((i = 0; i < 150; ++i)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi
"$@"
