#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the program's pictures into data/: the twelve sign pictures shown beside a reading
# (65 x 65 uncompressed 24-bit BMP, the sign's glyph on a gold-ringed disc over the blue of the
# reading panel) and the night-sky background of the reading window (1018 x 703 JPEG).
# Every random draw is seeded, so a run makes the same pictures as the last one.
# Needs ImageMagick 6 (`convert`) and fonts-dejavu-core.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/sign_disc.sh
source "$root/scripts/sign_disc.sh"
out="$root/data"

need_drawing_tools

# With several threads, ImageMagick restarts the seeded sequence in each thread's strip of
# rows, which repeats the same stars down the sky and ties the picture to the machine's cores.
export MAGICK_THREAD_LIMIT=1

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The sign pictures are drawn four times larger, on the panel's own blue so that their corners
# melt into the panel.
panel_blue='#0000FF'
scale=4
side=$((65 * scale))
ring_radius=$((31 * scale))
disc_radius=$((ring_radius - 2 * scale))
glyph_box=$((34 * scale))

draw_disc "$work/disc.png" $side $scale $ring_radius $disc_radius $((scale / 2)) "$panel_blue"

# The sign pictures are the files the sign table names (zodiac/signs.h), read from its rows
# `{ u"Lion", u"lion.bmp", u"Ascendant Lion", 120 }`. Each sign's glyph follows from the degree
# at which the sign begins: U+2648 (Aries, 0 degrees) and one code point more every 30 degrees,
# written as UTF-8 bytes so that the script does not depend on the locale it runs in.
mapfile -t signs < <(sed -nE \
    's/^ *\{ u"[^"]+", u"([a-z]+)\.bmp", u"[^"]+", ([0-9]+) \},?$/\1 \2/p' \
    "$root/zodiac/signs.h")
((${#signs[@]} == 12)) || {
    echo "make_pictures.sh: found ${#signs[@]} sign rows in zodiac/signs.h, not 12" >&2
    exit 1
}

for row in "${signs[@]}"; do
    read -r name first_degree <<<"$row"
    last_byte=$(printf '%x' $((0x88 + first_degree / 30)))
    glyph="$(printf '%b' "\\xe2\\x99\\x$last_byte")"
    draw_glyph "$work/glyph.png" "$work/shadow.png" "$glyph" "$glyph_font" \
        $side $glyph_box 400 10 $((2 * scale))
    convert "$work/disc.png" \
        "$work/shadow.png" -gravity center -compose Over -composite \
        "$work/glyph.png" -gravity center -compose Over -composite \
        -scale 65x65 -alpha off -type TrueColor -strip "BMP3:$out/$name.bmp"
done

# Background: a sky that deepens from midnight blue at the bottom to black at the top, a faint
# milky band across it, and a few hundred stars, most of them faint, a few bright with a halo.
width=1018
height=703

convert -size ${width}x${height} gradient:'#01010A'-'#0A1A4C' "$work/sky.png"

# The band is a soft diagonal strip whose brightness is broken up by cloudy noise.
convert -size ${width}x${height} xc:black -fill white \
    -draw "polygon -100,560 -100,720 1120,160 1120,0" -blur 0x70 "$work/band_mask.png"
convert -size ${width}x${height} -seed 2024 plasma:grey50-grey50 -colorspace Gray \
    -blur 0x6 -auto-level "$work/clouds.png"
convert "$work/band_mask.png" "$work/clouds.png" -compose Multiply -composite \
    +level 0%,22% "$work/band_grey.png"
convert "$work/band_grey.png" \( +clone -fill '#8EA6F0' -colorize 100 \) \
    -compose Multiply -composite "$work/band.png"

# Stars come from thresholded uniform noise, one field per kind of star, each with its own
# seed: many faint points, fewer middling ones, a handful of bright ones with a soft halo,
# and a fine dust that only shows inside the milky band.
star_field() { # seed, share of pixels kept (percent threshold), output
    convert -size ${width}x${height} xc:gray -seed "$1" +noise Random \
        -channel R -separate +channel -threshold "$2" "$3"
}
star_field 7 99.95% "$work/faint_points.png"
star_field 13 99.984% "$work/middle_points.png"
star_field 17 99.9965% "$work/bright_points.png"
star_field 19 99.6% "$work/dust_points.png"
convert -size ${width}x${height} xc:gray -seed 11 +noise Random \
    -channel R -separate +channel +level 20%,85% "$work/brightness.png"

# Each star takes one brightness before it is grown, so it comes out an even dot; the middling
# ones are lifted to at least 40 % and masked by their points again to keep the sky dark.
convert "$work/faint_points.png" "$work/brightness.png" -compose Multiply -composite \
    -blur 0x0.45 -level 0%,70% "$work/faint.png"
convert "$work/middle_points.png" "$work/brightness.png" -compose Multiply -composite \
    +level 40%,100% "$work/middle_points.png" -compose Multiply -composite \
    -morphology Dilate Disk:1 -blur 0x0.6 -level 0%,80% "$work/middle.png"
convert "$work/bright_points.png" -morphology Dilate Disk:1.5 -blur 0x0.8 "$work/bright.png"
convert "$work/bright_points.png" -blur 0x5 -level 0%,2.5% +level 0%,30% "$work/halo.png"
convert "$work/dust_points.png" "$work/brightness.png" -compose Multiply -composite \
    -blur 0x0.5 "$work/band_mask.png" -compose Multiply -composite -level 0%,60% \
    "$work/dust.png"

# Warm white for the common stars, a cooler blue-white for the brightest.
convert "$work/faint.png" "$work/middle.png" -compose Lighten -composite \
    "$work/dust.png" -compose Lighten -composite \
    \( +clone -fill '#FFF1D6' -colorize 100 \) -compose Multiply -composite \
    \( "$work/bright.png" "$work/halo.png" -compose Lighten -composite \
       \( +clone -fill '#DCE6FF' -colorize 100 \) -compose Multiply -composite \) \
    -compose Screen -composite "$work/stars.png"

convert "$work/sky.png" "$work/band.png" -compose Screen -composite \
    "$work/stars.png" -compose Screen -composite \
    -strip -interlace none -sampling-factor 1x1 -quality 85 \
    "$out/zizav-edaviz-uduziz4.jpg"

for picture in "$out"/*.bmp "$out/zizav-edaviz-uduziz4.jpg"; do
    identify "$picture"
done
