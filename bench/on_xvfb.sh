#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one command on an X server of its own (Xvfb, with openbox as window manager unless
# VUDURIVIVU_BENCH_WM=none), with a private home so that the user's settings change nothing:
# scripts/x_session.sh, under the name the benchmarks have always used.
# Usage: bench/on_xvfb.sh COMMAND [ARGUMENTS...]
#   e.g. bench/on_xvfb.sh build/default/bin/startup_compare --pairs 20 \
#            build/default/bin/vudurivivu build/default/bin/bare_window
set -euo pipefail
VUDURIVIVU_WM=${VUDURIVIVU_BENCH_WM:-${VUDURIVIVU_WM:-openbox}} \
    exec "$(dirname "${BASH_SOURCE[0]}")/../scripts/x_session.sh" "$@"
