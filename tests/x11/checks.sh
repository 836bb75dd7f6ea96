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
