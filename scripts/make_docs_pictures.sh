#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the pictures of the program shown in the README and the AppStream metainfo, from a build:
# the program is started on an X server of its own (scripts/x_session.sh), driven with xdotool as
# a user would, and its windows are taken as the X server holds them.
#   docs/entry-phase.png   the reading window as it opens
#   docs/calculator.png    « Calculez votre signe » with a date, a time and a place typed in, and
#                          the sign, decan and ascendant it found, ready to be handed over
#   docs/rating-phase.png  a reading, with its rating boxes
#   docs/statistics.png    Statistiques, opened from the reading window's hidden spot
# The reading is drawn afresh at every run, so its passages change from one run to the next.
# Usage: scripts/make_docs_pictures.sh [BUILD_FOLDER [OUTPUT_FOLDER]]   (default build/default docs)
# Needs xdotool, x11-xkb-utils (setxkbmap), imagemagick (import, convert) and xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ ${1:-} != --inside ]]; then
    program="$(realpath "${1:-$root/build/default}")/bin/vudurivivu"
    mkdir -p "${2:-$root/docs}"
    out="$(realpath "${2:-$root/docs}")"
    [[ -x $program ]] || {
        echo "$0: $program is missing: build the program first" >&2
        exit 1
    }
    for tool in xdotool setxkbmap import convert Xvfb; do
        command -v "$tool" >/dev/null || {
            echo "$0: '$tool' is missing" >&2
            exit 1
        }
    done
    # No window manager: the pictures are of the windows' contents, and without one nothing
    # else moves or takes the focus.
    VUDURIVIVU_WM=none exec "$root/scripts/x_session.sh" "$0" --inside "$program" "$out"
fi
program=$2 out=$3
work=$(mktemp -d)
running=
clean_up() {
    [[ -n $running ]] && kill "$running" 2>/dev/null && wait "$running" 2>/dev/null
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "make_docs_pictures.sh: $*" >&2
    exit 1
}

# The first window named NAME once it shows, within ten seconds.
window_named() {
    local id
    for ((i = 0; i < 100; ++i)); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [[ -n $id ]] && {
            echo "$id"
            return
        }
        sleep 0.1
    done
    fail "no window named '$1' showed"
}

# Takes WINDOW into $work/NAME.ppm once it shows something other than the take BEFORE (if given)
# and two takes a tenth of a second apart are the same: whatever the program was drawing is then
# on the screen.
take() {
    local window=$1 name=$2 before=${3:-}
    import -window "$window" "ppm:$work/last.ppm"
    for ((i = 0; i < 100; ++i)); do
        sleep 0.1
        import -window "$window" "ppm:$work/$name.ppm"
        if cmp -s "$work/last.ppm" "$work/$name.ppm" \
            && ! { [[ -n $before ]] && cmp -s "$work/$before.ppm" "$work/$name.ppm"; }; then
            return
        fi
        mv "$work/$name.ppm" "$work/last.ppm"
    done
    fail "the window never showed a settled picture for $name"
}

# Waits until the program shows COUNT windows (its pop-ups included): the keys and clicks sent
# before have then been handled. A click sent while a pop-up is open goes to the pop-up, whose
# grab the X server honours even once the program has closed it.
wait_for_windows() {
    for ((i = 0; i < 100; ++i)); do
        (($(xdotool search --onlyvisible --class '^vudurivivu$' 2>/dev/null | wc -l) == $1)) \
            && return
        sleep 0.05
    done
    fail "the program never showed $1 windows"
}

# Writes the take NAME into FILE, through the convert arguments that follow (a crop), with no
# time stamps: the same pixels make the same file.
save() {
    local name=$1 file=$2
    shift 2
    convert "$work/$name.ppm" "$@" -strip -define png:exclude-chunks=date,time "$file"
    echo "$file"
}

key() { xdotool key --clearmodifiers "$@"; }
# The texts typed are written in UTF-8 here, whatever the user's locale, and xdotool reads its
# argument in the locale's encoding: in the C locale it refuses "Besançon".
type_text() { LC_ALL=C.UTF-8 xdotool type --clearmodifiers --delay 15 "$1"; }
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# The French layout, for the accented letters: with the default one xdotool drops them.
setxkbmap fr

"$program" &
running=$!
reading=$(window_named '^VUDURIVIVU')
xdotool windowfocus --sync "$reading"
# The pointer away from the window: no tool tip, no hovered control in the pictures.
xdotool mousemove 1270 1010
# A window not drawn yet is one colour, and as settled as a drawn one.
for ((tries = 0; tries < 50; ++tries)); do
    take "$reading" entry
    (($(convert "$work/entry.ppm" -format %k info:) > 1000)) && break
done
save entry "$out/entry-phase.png"

# The calculator comes after the three lists in the focus order; Tab selects a field's text,
# which typing then replaces.
key Tab Tab Tab Tab
type_text '14/07/1989'
key Tab
type_text '08:30'
key Tab Tab
type_text 'Besançon'
# The completion list closes, and the place typed stays.
wait_for_windows 2
key Escape
wait_for_windows 1

# The calculator with its result, the focus on « Reporter », which can hand it over in the entry
# phase: no text cursor blinks in the picture. The calculator is its panel with the title above
# it: Label8 and Picture1 in the window's layout.
key Tab
take "$reading" calculator entry
save calculator "$out/calculator.png" -crop 369x233+512+408 +repage

# « Reporter » puts what the calculator found into the three lists and the focus on « Valider »,
# which gives the reading. In the rating phase the focus is on a box and no text cursor blinks.
key space
key space
take "$reading" rating calculator
save rating "$out/rating-phase.png"

# Two ratings counted, so that Statistiques has something to show.
click_at "$reading" 599 192
click_at "$reading" 696 356
click_at "$reading" 696 344
click_at "$reading" 599 160
click_at "$reading" 696 356
# The hidden spot that opens Statistiques: Label30, at 24,128 and 73 by 25 pixels.
click_at "$reading" 60 140
statistics=$(window_named '^Statistiques')
take "$statistics" statistics
save statistics "$out/statistics.png"
