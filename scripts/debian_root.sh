#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside a fresh Debian 12 machine, as on a newcomer's: a minimal root made with
# debootstrap (kept once, pristine, and copied afresh for every run), a clone of the project's
# commit, git to hold it, nothing else installed. Run as root; the working copy is unmounted and
# removed afterwards, whatever the command's end.
#   scripts/debian_root.sh [--commit COMMIT] COMMAND   (default HEAD; COMMAND runs in the clone, as root)
# VUDURIVIVU_PRISTINE_ROOT names the kept root (default /var/tmp/vudurivivu-debian12.pristine).
set -euo pipefail
project="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit=HEAD
if [[ ${1:-} == --commit ]]; then
    commit=$2
    shift 2
fi
(($#)) || {
    echo "usage: $0 [--commit COMMIT] COMMAND" >&2
    exit 2
}
[[ $(id -u) == 0 ]] || {
    echo "$0: debootstrap, chroot and mount need root" >&2
    exit 2
}
commit=$(git -C "$project" rev-parse "$commit")
pristine=${VUDURIVIVU_PRISTINE_ROOT:-/var/tmp/vudurivivu-debian12.pristine}

# The pristine root, made once: debootstrap's minimal variant, from the mirror this machine uses.
if [[ ! -x $pristine/bin/bash ]]; then
    command -v debootstrap >/dev/null || {
        apt-get -q update
        DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends debootstrap
    }
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    echo "debian_root.sh: making a Debian 12 root in $pristine"
    rm -rf "$pristine.new"
    debootstrap --variant=minbase bookworm "$pristine.new" ${mirror:+"$mirror"} \
        >"$pristine.log" 2>&1 || {
        tail -n 5 "$pristine.log" >&2
        exit 1
    }
    [[ -r /etc/apt/sources.list.d/debian.sources ]] \
        && cp /etc/apt/sources.list.d/debian.sources "$pristine.new/etc/apt/sources.list.d/"
    mv "$pristine.new" "$pristine"
    rm -f "$pristine.log"
fi

root=$(mktemp -d /var/tmp/vudurivivu-root.XXXXXX)
mounts=()
clean_up() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; --i)); do
        umount -R "${mounts[i]}" 2>/dev/null || umount -R -l "${mounts[i]}"
    done
    # Only what is left on the copy's own file system goes, should a mount have stayed.
    rm -rf --one-file-system "$root"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cp -a "$pristine/." "$root/"
# debootstrap's sources.list names the main suite alone, and again what debian.sources names.
[[ -e $root/etc/apt/sources.list.d/debian.sources ]] && rm -f "$root/etc/apt/sources.list"
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
for folder in sys dev; do
    mount --rbind "/$folder" "$root/$folder" && mounts+=("$root/$folder")
    mount --make-rslave "$root/$folder"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 ${CI:+CI=$CI} \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"
}
inside "apt-get -q update >/dev/null && DEBIAN_FRONTEND=noninteractive \
    apt-get install -q -y --no-install-recommends git ca-certificates >/dev/null"
git clone -q --no-checkout "$project" "$root/root/vudurivivu"
# A commit on no branch (as CI checks one out) is fetched by itself.
git -C "$root/root/vudurivivu" cat-file -e "$commit^{commit}" 2>/dev/null \
    || git -C "$root/root/vudurivivu" fetch -q "$project" "$commit"
git -C "$root/root/vudurivivu" checkout -q --detach "$commit"
echo "debian_root.sh: $commit, in a fresh Debian 12 root: $*"
inside "cd /root/vudurivivu && $*"
