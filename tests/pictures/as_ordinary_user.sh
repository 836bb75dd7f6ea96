#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs TEST [ARGUMENTS...] as the unprivileged user nobody when the tests run as root, who may
# read any file: so the case of an unreadable picture is checked there too. Skips (status 77)
# when the tests already run as an ordinary user, who runs that case with the rest.
test "$(id -u)" = 0 || exit 77
command -v setpriv >/dev/null || exit 77
# A build inside a folder only root may enter cannot be run by anyone else.
setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$1" || exit 77
exec env HOME=/tmp setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
