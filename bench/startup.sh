#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the program against a window that shows its first frame as one picture, on an X
# server of its own (scripts/x_session.sh): time to the first mapped window and to the first
# picture drawn, and peak resident memory, in alternating pairs (bench/startup_compare).
# Usage: bench/startup.sh [--pairs N] [--many-fonts FOLDER] [--program PATH] [BUILD_FOLDER]
#   --many-fonts FOLDER  adds every face in FOLDER to the system's fonts, as a desktop with many
#                        faces installed would have them (see the README's Benchmarks section)
#   --program PATH       measures PATH (another build of the program) in place of the build's own
#   BUILD_FOLDER         default build/default
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pairs=20
many_fonts=
program=
while (($#)); do
    case $1 in
    --pairs) pairs=$2; shift 2 ;;
    --many-fonts) many_fonts=$(realpath "$2"); shift 2 ;;
    --program) program=$(realpath "$2"); shift 2 ;;
    --inside) break ;;
    -*)
        echo "usage: $0 [--pairs N] [--many-fonts FOLDER] [--program PATH] [BUILD_FOLDER]" >&2
        exit 2
        ;;
    *) break ;;
    esac
done

if [[ ${1:-} != --inside ]]; then
    bin="$(realpath "${1:-$root/build/default}")/bin"
    for tool in vudurivivu picture_window startup_compare; do
        [[ -x $bin/$tool ]] || { echo "$0: $bin/$tool is missing: build first" >&2; exit 1; }
    done
    exec "$root/scripts/x_session.sh" "$0" --inside "$bin" "$pairs" "$many_fonts" \
        "${program:-$bin/vudurivivu}"
fi
bin=$2 pairs=$3 many_fonts=$4 program=$5

# The picture the reference shows: the program's first frame, as the X server holds it.
export VUDURIVIVU_BENCH_PICTURE="$HOME/first-frame.png"
mkdir -p "$HOME"
"$bin/vudurivivu" &
shown=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^VUDURIVIVU' | head -n 1)
sleep 1
import -window "$window" "$VUDURIVIVU_BENCH_PICTURE"
kill "$shown"
wait "$shown" || true

if [[ -n $many_fonts ]]; then
    # The system's configuration, and the folder's faces on top; their cache is kept beside the
    # build, so that only the first run reads every face.
    export FONTCONFIG_FILE="$HOME/many-fonts.conf"
    cat >"$FONTCONFIG_FILE" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$bin/../bench-font-cache</cachedir>
  <include>/etc/fonts/fonts.conf</include>
  <dir>$many_fonts</dir>
</fontconfig>
CONF
    fc-cache
    echo "faces listed: $(fc-list | wc -l)"
fi
"$bin/startup_compare" --pairs "$pairs" "$program" "$bin/picture_window"
