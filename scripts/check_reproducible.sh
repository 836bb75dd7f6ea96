#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the last commit twice, as two builders far apart would, and checks that the two Debian
# packages are the same file: clones in folders of different names, built one after the other
# under another umask, locale and time zone. Prints both checksums; exits 1 when they differ.
# Usage: scripts/check_reproducible.sh [COMMIT]   (default HEAD; needs what `setup.sh test` installs)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit=$(git -C "$root" rev-parse "${1:-HEAD}")
work=$(mktemp -d)
[[ -n ${KEEP:-} ]] && echo "keeping $work"
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT

# pack FOLDER UMASK LOCALE ZONE: the package of the commit, built in $work/FOLDER.
pack() {
    local folder="$work/$1"
    git clone -q "$root" "$folder"
    git -C "$folder" checkout -q "$commit"
    (
        cd "$folder"
        umask "$2"
        export LC_ALL=$3 TZ=$4
        cmake --preset default >/dev/null
        cmake --build --preset default --target vudurivivu compressed_documents >/dev/null
        cd build/default
        cpack -G DEB >/dev/null
    )
    cp "$folder"/build/default/vudurivivu_*.deb "$work/$1.deb"
}

pack first 022 C.UTF-8 UTC
pack second-build-elsewhere 002 C Pacific/Kiritimati
cd "$work"
sha256sum first.deb second-build-elsewhere.deb
if ! cmp -s first.deb second-build-elsewhere.deb; then
    echo "check_reproducible.sh: the two packages of $commit differ" >&2
    command -v diffoscope >/dev/null && diffoscope first.deb second-build-elsewhere.deb >&2
    exit 1
fi
echo "the two packages of $commit are the same file"
