#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the program's desktop icon into packaging/vudurivivu.png: the glyph of the Ram, the first
# sign of the zodiac, on the gold-ringed night-blue disc of the sign pictures, 128 x 128 with a
# transparent surround so the icon sits on any panel or menu.
# Needs ImageMagick 6 (`convert`) and fonts-dejavu-core.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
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

# Drawn four times larger and box-averaged down, like the sign pictures, for smooth edges
# without a sharpening halo on the ring.
size=128
scale=4
side=$((size * scale))
centre=$((side / 2))
ring_radius=$((62 * scale))
disc_radius=$((ring_radius - 4 * scale))
glyph_box=$((68 * scale))

convert -size ${side}x${side} xc:none \
    -fill '#C9A24A' -draw "circle $centre,$centre $centre,$((centre - ring_radius))" \
    -fill '#F3D98B' -draw "circle $centre,$centre $centre,$((centre - ring_radius + scale))" \
    -fill '#0B0A3A' -draw "circle $centre,$centre $centre,$((centre - disc_radius))" \
    "$work/frame.png"
convert -size $((2 * disc_radius))x$((2 * disc_radius)) radial-gradient:'#4A2A8C'-'#0E0C40' \
    \( +clone -fill black -colorize 100 -fill white \
       -draw "circle $disc_radius,$disc_radius $disc_radius,$scale" \) \
    -alpha off -compose CopyOpacity -composite "$work/glow.png"
convert "$work/frame.png" "$work/glow.png" -gravity center -compose Over -composite \
    "$work/disc.png"

# U+2648 Aries as UTF-8 bytes, so the script does not depend on the locale it runs in. The glyph
# is cut to its ink and centred on that, not on the font's line box.
glyph="$(printf '%b' '\xe2\x99\x88')"
convert -background none -fill '#FBE7A6' -stroke '#FBE7A6' -strokewidth 16 \
    -font "$glyph_font" -pointsize 600 \
    "label:$glyph" -trim +repage \
    -resize ${glyph_box}x${glyph_box} "$work/glyph.png"
convert "$work/glyph.png" -background none -gravity center -extent ${side}x${side} \
    -alpha extract -blur 0x$((3 * scale)) -background '#05051E' -alpha shape \
    "$work/shadow.png"

# The shadow is clipped to the disc so it cannot darken the transparent surround; without time
# chunks and metadata the file is the same from one run to the next.
convert "$work/disc.png" \
    "$work/shadow.png" -gravity center -compose Atop -composite \
    "$work/glyph.png" -gravity center -compose Over -composite \
    -scale ${size}x${size} -strip -define png:exclude-chunks=date,time \
    "PNG32:$out"

identify "$out"
