#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages VUDURIVIVU needs (only those missing), builds it, then either
# starts the program (`run`) or runs the whole test suite (`test`).
#   run   installs what building and running need, builds the program alone and starts it
#   test  installs the test tools as well, builds everything and runs every test, in the normal
#         and the sanitizer builds, then builds the fuzz targets with clang and replays their corpus,
#         and checks the README's other lines: the docs pictures, the program's pictures and icon,
#         a window_pictures comparison, a reproducible package
set -euo pipefail
cd "$(dirname "$0")/.."

# What building the program and running it need. Nothing recommended comes along, so every
# package read at run time is named here: the faces (DejaVu Sans for the letters Lato lacks), the
# time zones, Qt's French translations.
run_packages=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libxcb1-dev libxkbcommon-dev
    libfontconfig-dev liberfa-dev tzdata libgeonames-dev libicu-dev iso-codes
    fonts-urw-base35 fonts-lato fonts-dejavu-core
)
# What the tests, the benchmarks, the package and the pictures add.
test_packages=(
    libbenchmark-dev libxcb-damage0-dev x11-xkb-utils
    xvfb openbox xdotool x11-utils imagemagick wmctrl
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    qt6-wayland mutter xwayland
    dpkg-dev desktop-file-utils lintian appstream man-db
    clang libclang-rt-14-dev
)

# install_missing PACKAGES...: installs those of PACKAGES not installed yet, as root or through
# sudo; without the rights for it, names the command to run as root and stops.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            as_root=(sudo -n)
        elif command -v sudo >/dev/null && [ -t 0 ] && id -nG | grep -qwE 'sudo|admin|wheel'; then
            # A member of the administrators' group, at a terminal: sudo asks for the password.
            as_root=(sudo)
        else
            # Asking for a password or printing sudo's refusal would bury the one thing to do.
            echo "setup.sh: some Debian packages are missing; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get -q update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends "${missing[@]}"
}

case "${1:-run}" in
run)
    install_missing "${run_packages[@]}"
    cmake --preset default
    cmake --build --preset default --target vudurivivu
    exec build/default/bin/vudurivivu
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    for preset in default sanitize; do
        cmake --preset "$preset"
        cmake --build --preset "$preset"
        ctest --preset "$preset"
    done
    # The README's fuzzing line, shortened: the targets build with Debian's clang and libFuzzer
    # and go through their corpus once.
    cmake --preset fuzz
    cmake --build --preset fuzz
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for corpus in tests/fuzz/corpus/*/; do
        name=$(basename "$corpus")
        mkdir -p "$scratch/found/$name"
        "build/fuzz/bin/$name" -runs=0 "$scratch/found/$name" "$corpus"
    done
    # The README's other lines: the docs pictures drawn without a UTF-8 locale, the program's
    # pictures drawn again, the reading window's pictures compared with a second run of the same
    # build, the package packed twice.
    LC_ALL=C scripts/make_docs_pictures.sh build/default "$scratch/docs"
    diff <(cd docs && ls) <(cd "$scratch/docs" && ls) \
        || { echo "setup.sh: docs/ holds pictures that make_docs_pictures.sh does not draw" >&2; exit 1; }
    # The program's pictures and icon are drawn from seeded draws: the scripts draw again the
    # very files the project holds.
    scripts/make_pictures.sh >/dev/null
    scripts/make_icon.sh >/dev/null
    git diff --exit-code --stat -- data packaging/icons \
        || { echo "setup.sh: the picture scripts draw other pictures than the project holds" >&2; exit 1; }
    build/default/bin/window_pictures "$scratch/pictures"
    build/default/bin/window_pictures "$scratch/again" "$scratch/pictures"
    scripts/check_reproducible.sh
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
