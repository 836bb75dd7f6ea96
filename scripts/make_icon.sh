#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the program's desktop icon into packaging/icons/hicolor/<size>/apps/vudurivivu.png at the
# sizes desktops ask the hicolor theme for: the glyph of the Ram, the first sign of the zodiac, on
# the gold-ringed night-blue disc of the sign pictures, with a transparent surround so the icon
# sits on any panel or menu. The 128 px file is also the program's own window icon.
# Needs ImageMagick 6 (`convert`) and fonts-dejavu-core.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/sign_disc.sh
source "$root/scripts/sign_disc.sh"
theme="$root/packaging/icons/hicolor"
sizes=(16 24 32 48 64 128 256)

need_drawing_tools

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One drawing serves every size: it is laid out on a 128-unit grid and drawn at 768 px, which
# each size divides evenly, so that every size is a plain box average of the same pixels.
unit=6
side=$((128 * unit))
ring_radius=$((62 * unit))
disc_radius=$((ring_radius - 4 * unit))
glyph_box=$((68 * unit))

draw_disc "$work/disc.png" $side $unit $ring_radius $disc_radius $unit none

# U+2648 Aries as UTF-8 bytes, so the script does not depend on the locale it runs in.
glyph="$(printf '%b' '\xe2\x99\x88')"
draw_glyph "$work/glyph.png" "$work/shadow.png" "$glyph" "$glyph_font" \
    $side $glyph_box 600 16 $((3 * unit))

# The shadow is clipped to the disc so it cannot darken the transparent surround.
convert "$work/disc.png" \
    "$work/shadow.png" -gravity center -compose Atop -composite \
    "$work/glyph.png" -gravity center -compose Over -composite \
    "PNG32:$work/icon.png"

# Without time chunks and metadata each file is the same from one run to the next.
for size in "${sizes[@]}"; do
    out="$theme/${size}x${size}/apps/vudurivivu.png"
    mkdir -p "$(dirname "$out")"
    convert "$work/icon.png" -scale "${size}x${size}" \
        -strip -define png:exclude-chunks=date,time "PNG32:$out"
    identify "$out"
done
