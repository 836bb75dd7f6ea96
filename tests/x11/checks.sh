# SPDX-License-Identifier: MIT
# Shared by the real-window scripts: counting checks, and waiting for the X session to catch up.
# Sourced, not run.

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
