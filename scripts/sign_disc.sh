# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# The drawing shared by the sign pictures and the program's icon: a sign's glyph on a gold-ringed
# night-blue disc. Sourced by make_pictures.sh and make_icon.sh, which choose the sizes; both
# draw at `scale` times the final size and box-average down, for smooth edges without the halo a
# sharpening filter would leave on the ring. Needs ImageMagick 6 (`convert`) and fonts-dejavu-core.

# The face the signs' glyphs are drawn in.
glyph_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

# need_drawing_tools: ends the calling script, with a message that names the Debian package to
# install, when ImageMagick or the glyphs' face is missing.
need_drawing_tools() {
    local script tool
    script=$(basename "$0")
    for tool in convert identify; do
        command -v "$tool" >/dev/null || {
            echo "$script: '$tool' is missing (Debian package imagemagick)" >&2
            exit 1
        }
    done
    [[ -r $glyph_font ]] || {
        echo "$script: $glyph_font is missing (Debian package fonts-dejavu-core)" >&2
        exit 1
    }
}

# draw_disc OUT SIDE SCALE RING_RADIUS DISC_RADIUS HIGHLIGHT BACKGROUND
# A violet glow fading to midnight blue inside a gold ring (its inner highlight HIGHLIGHT pixels
# wide), centred on a SIDE x SIDE square of BACKGROUND.
draw_disc() {
    local out=$1 side=$2 scale=$3 ring_radius=$4 disc_radius=$5 highlight=$6 background=$7
    local centre=$((side / 2))
    convert -size "${side}x${side}" "xc:$background" \
        -fill '#C9A24A' -draw "circle $centre,$centre $centre,$((centre - ring_radius))" \
        -fill '#F3D98B' \
        -draw "circle $centre,$centre $centre,$((centre - ring_radius + highlight))" \
        -fill '#0B0A3A' -draw "circle $centre,$centre $centre,$((centre - disc_radius))" \
        "$out.frame.png"
    convert -size $((2 * disc_radius))x$((2 * disc_radius)) radial-gradient:'#4A2A8C'-'#0E0C40' \
        \( +clone -fill black -colorize 100 -fill white \
           -draw "circle $disc_radius,$disc_radius $disc_radius,$scale" \) \
        -alpha off -compose CopyOpacity -composite "$out.glow.png"
    convert "$out.frame.png" "$out.glow.png" -gravity center -compose Over -composite "$out"
    rm -f "$out.frame.png" "$out.glow.png"
}

# draw_glyph GLYPH_OUT SHADOW_OUT GLYPH FONT SIDE BOX POINTSIZE STROKE BLUR
# The glyph in pale gold, cut to its ink and fitted in BOX x BOX (centred on its ink, not on the
# font's line box), and its soft dark shadow on a SIDE x SIDE square.
draw_glyph() {
    local glyph_out=$1 shadow_out=$2 glyph=$3 font=$4 side=$5 box=$6 pointsize=$7 stroke=$8 blur=$9
    convert -background none -fill '#FBE7A6' -stroke '#FBE7A6' -strokewidth "$stroke" \
        -font "$font" -pointsize "$pointsize" \
        "label:$glyph" -trim +repage \
        -resize "${box}x${box}" "$glyph_out"
    convert "$glyph_out" -background none -gravity center -extent "${side}x${side}" \
        -alpha extract -blur "0x$blur" -background '#05051E' -alpha shape \
        "$shadow_out"
}
