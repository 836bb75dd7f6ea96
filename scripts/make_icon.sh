#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the program's desktop icon into packaging/vudurivivu.png: the glyph of the Ram, the first
# sign of the zodiac, on the gold-ringed night-blue disc of the sign pictures, 128 x 128 with a
# transparent surround so the icon sits on any panel or menu.
# Needs ImageMagick 6 (`convert`) and fonts-dejavu-core.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/sign_disc.sh
source "$root/scripts/sign_disc.sh"
out="$root/packaging/vudurivivu.png"
glyph_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

command -v convert >/dev/null || {
    echo "make_icon.sh: 'convert' is missing (Debian package imagemagick)" >&2
    exit 1
}
[[ -r $glyph_font ]] || {
    echo "make_icon.sh: $glyph_font is missing (Debian package fonts-dejavu-core)" >&2
    exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Drawn four times larger, like the sign pictures.
size=128
scale=4
side=$((size * scale))
ring_radius=$((62 * scale))
disc_radius=$((ring_radius - 4 * scale))
glyph_box=$((68 * scale))

draw_disc "$work/disc.png" $side $scale $ring_radius $disc_radius $scale none

# U+2648 Aries as UTF-8 bytes, so the script does not depend on the locale it runs in.
glyph="$(printf '%b' '\xe2\x99\x88')"
draw_glyph "$work/glyph.png" "$work/shadow.png" "$glyph" "$glyph_font" \
    $side $glyph_box 600 16 $((3 * scale))

# The shadow is clipped to the disc so it cannot darken the transparent surround; without time
# chunks and metadata the file is the same from one run to the next.
convert "$work/disc.png" \
    "$work/shadow.png" -gravity center -compose Atop -composite \
    "$work/glyph.png" -gravity center -compose Over -composite \
    -scale ${size}x${size} -strip -define png:exclude-chunks=date,time \
    "PNG32:$out"

identify "$out"
