#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages VUDURIVIVU needs (only those missing), builds it, then either
# starts the program (`run`) or runs the whole test suite in the normal and sanitizer builds (`test`).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libxcb1-dev
    liberfa-dev tzdata libgeonames-dev libicu-dev
    fonts-urw-base35 fonts-lato
    libbenchmark-dev libxcb-damage0-dev libfontconfig-dev x11-xkb-utils
    xvfb openbox xdotool x11-utils imagemagick wmctrl
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    qt6-wayland mutter xwayland
    dpkg-dev desktop-file-utils lintian appstream man-db
)

install_missing_packages() {
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "setup.sh: missing Debian packages; as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

build() {
    cmake --preset "$1"
    cmake --build --preset "$1"
}

install_missing_packages
case "${1:-run}" in
run)
    build default
    exec build/default/bin/vudurivivu
    ;;
test)
    for preset in default sanitize; do
        build "$preset"
        ctest --preset "$preset"
    done
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
