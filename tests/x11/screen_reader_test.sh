#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Uses the built program as a keyboard and screen-reader user does, in a real X11 window under an
# Xvfb, an openbox and an accessibility bus of its own, in parts that run side by side:
#   entry          every control of the entry phase has a name in the accessibility tree, and
#                  the sign, the ascendant and the decan are chosen by keys alone;
#   rating         so is the reading they ask for, whose controls all have a name;
#   statistics     a rating goes by keys alone, the focus coming back to "Valider", every control
#                  of both windows has a name, and Escape closes "Statistiques";
#   double_click   a double click on the rating's "Valider" counts one rating and starts no
#                  reading.
#
# Usage: screen_reader_test.sh PATH/TO/vudurivivu PART
# When VUDURIVIVU_SCREENSHOTS names a folder, the entry part saves focus-frame.png there.
set -uo pipefail

usage="usage: screen_reader_test.sh PATH/TO/vudurivivu PART"
program=${1:?$usage}
part=${2:?$usage}
case $part in
entry | rating | statistics | double_click) ;;
*)
    echo "$usage (no part '$part')" >&2
    exit 2
    ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
tree="$here/accessibility_tree.py"
application=$(basename "$program")
# A sanitizer build starts several times slower; every wait allows for it.
start_timeout=40
step_timeout=10

for tool in Xvfb openbox xdotool xwininfo wmctrl import dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: '$tool' is missing; ./scripts/setup.sh installs it"
        exit 1
    }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || {
    echo "FAIL: Python's AT-SPI bindings are missing; ./scripts/setup.sh installs them"
    exit 1
}

# The accessibility bus lives on a session bus of the test's own.
if [[ -z ${SCREEN_READER_TEST_BUS:-} ]]; then
    exec env SCREEN_READER_TEST_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=tests/x11/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

trap session_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
session_start "$(mktemp -d)" || exit 1
# The accessibility bus and its registry, which every application and reader on this session
# bus then finds.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_folder/at-spi.log" 2>&1 &
session_add_pid $!

(
    cd "$(dirname "$program")" || exit 1
    exec env -u QT_SCALE_FACTOR -u QT_FONT_DPI QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "./$application"
) >"$session_folder/stdout.log" 2>"$session_folder/stderr.log" &
program_pid=$!
session_add_pid "$program_pid"

window=
# find_window_named PATTERN: a shown window of the program whose title matches PATTERN, as window.
find_window_named() {
    window=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null |
        head -n 1)
    [[ -n $window ]]
}
# Some object of the tree, as a line role|name|description|states|text.
on_screen() { grep -q -E -- "$1" <<<"$(/usr/bin/python3 "$tree" "$application" shown)"; }
focused() { /usr/bin/python3 "$tree" "$application" focused; }
focus_is() { grep -q -E -- "$1" <<<"$(focused)"; }
keys() { xdotool key --delay 60 "$@"; }

# expect WHAT CONDITION...: waits for CONDITION, and says how it went.
expect() {
    local what=$1
    shift
    if wait_until "$step_timeout" "$@"; then
        pass "$what"
    else
        fail "$what; the focus is on: $(focused)"
    fi
}

expect_every_control_named() {
    local report
    if report=$(/usr/bin/python3 "$tree" "$application" unnamed); then
        pass "$1: ${report##*$'\n'}"
    else
        fail "$1:"
        echo "$report"
    fi
}

if ! wait_until "$start_timeout" find_window_named 'VUDURIVIVU v1\.1'; then
    echo "FAIL: no window within ${start_timeout}s; standard error:"
    cat "$session_folder/stderr.log"
    exit 1
fi
reading=$window
# The window manager hands a new window the keyboard when asked to activate it.
wmctrl -i -a "$reading"
entry_valider='^push button\|Valider\|Affiche votre horoscope\|[^|]*focused'
rating_valider='^push button\|Valider\|Compte votre avis'
first_box='^check box\|Cela me correspond parfaitement\|'
expect "the window opens with the focus on « Valider »" focus_is "$entry_valider"

# rate_by_keys: a reading of the signs shown, by Return on « Valider », and a rating of the first
# box, by Space, then Tab to the rating's « Valider » and Return.
rate_by_keys() {
    keys Return
    expect "Return on « Valider » shows a reading" focus_is "$first_box"
    keys space
    expect "Space checks the first box" focus_is "${first_box}[^|]*\\|[^|]*checked"
    expect "the other boxes read as grayed" \
        on_screen '^check box\|Cela me correspond peu\|[^|]*\|[^|]*indeterminate'
    if on_screen "${first_box}[^|]*\\|[^|]*indeterminate"; then
        fail "the checked box reads as grayed"
    fi
    keys Tab Tab Tab Tab Tab
    expect "Tab reaches the rating's « Valider »" focus_is "$rating_valider"
    keys Return
    expect "Return on « Valider » counts the rating and the focus is back on « Valider »" \
        focus_is "$entry_valider"
}

# Down steps through a closed list: Lion is its seventh sign, Bélier its third.
to_lion=(Down Down Down Down Down Down Down)
to_belier=(Down Down Down)
to_second_decan=(Down Down)

# --- The entry phase, by keys alone ------------------------------------------------------------

part_entry() {
    expect_every_control_named "entry phase"
    local reporter="Reporter le signe, le décan et l'ascendant dans vos coordonnées astrales"
    expect "the calculator's « Reporter » says what it fills" on_screen "^push button\\|$reporter\\|"
    # On Linux Qt names a combo box by its text and ties its caption to it as its label; the text
    # field inside it, which holds the focus while the user types, carries the caption as its name.
    keys Tab
    expect "Tab reaches the sign" focus_is '^text\|Choisissez votre signe\|'
    if [[ -n ${VUDURIVIVU_SCREENSHOTS:-} ]]; then
        mkdir -p "$VUDURIVIVU_SCREENSHOTS"
        import -window "$reading" "$VUDURIVIVU_SCREENSHOTS/focus-frame.png" &&
            echo "saved $VUDURIVIVU_SCREENSHOTS/focus-frame.png"
    fi
    keys "${to_lion[@]}" Tab
    expect "Tab reaches the ascendant" focus_is '^text\|Choisissez votre ascendant\|'
    keys "${to_belier[@]}" Tab
    expect "Tab reaches the decan" focus_is '^text\|Choisissez votre décan\|'
    keys "${to_second_decan[@]}" shift+Tab shift+Tab shift+Tab
    expect "Shift+Tab goes back to « Valider »" focus_is "$entry_valider"
    keys Return
    expect "Return on « Valider » shows the reading of the Lion" on_screen '^label\|Lion\|'
}

# --- The rating phase, by keys alone -----------------------------------------------------------

part_rating() {
    keys Tab "${to_lion[@]}" Tab "${to_belier[@]}" Tab "${to_second_decan[@]}" \
        shift+Tab shift+Tab shift+Tab Return
    expect "Return on « Valider » shows the reading of the Lion" on_screen '^label\|Lion\|'
    expect "the focus is on the first rating box" focus_is "$first_box"
    expect "the decan and the ascendant are echoed" \
        on_screen '^label\|Ascendant Bélier\|'
    on_screen '^label\|2ème Décan\|' || fail "the decan is not echoed"
    expect_every_control_named "rating phase"
    expect "the sign picture is named by its sign" on_screen '^image\|Signe du zodiaque : Lion\|'
}

# --- Statistiques ------------------------------------------------------------------------------

part_statistics() {
    rate_by_keys
    # Nothing but a click on the hidden hotspot opens it.
    xdotool mousemove --window "$reading" 60 140 click 1
    if wait_until "$step_timeout" find_window_named Statistiques; then
        statistics=$window
        pass "the hotspot opens « Statistiques »"
        expect "its focus is on « Fermer »" focus_is '^push button\|Fermer\|'
        expect "it shows one rating" on_screen '^text\|Nombre de données\|[^|]*\|[^|]*\|1$'
        expect_every_control_named "both windows"
        keys Escape
        statistics_closed() { ! xwininfo -id "$statistics" >/dev/null 2>&1; }
        if wait_until "$step_timeout" statistics_closed; then
            pass "Escape closes « Statistiques »"
        else
            fail "Escape leaves « Statistiques » open"
        fi
    else
        fail "the hotspot does not open « Statistiques »"
    fi
    wmctrl -i -a "$reading"
    expect "the reading window has the focus again on « Valider »" focus_is "$entry_valider"
}

# --- A double click on the rating's « Valider » --------------------------------------------------

part_double_click() {
    keys Return
    expect "Return on « Valider » shows a reading" focus_is "$first_box"
    keys space
    # Where the two « Valider » overlap, two clicks 80 ms apart: one double click for the window
    # system.
    xdotool mousemove --window "$reading" 696 352 click --repeat 2 --delay 80 1
    expect "the double click leads back to the entry phase" \
        on_screen '^text\|Choisissez votre signe\|'
    # A click after the double click, which the program handles after it: once « Statistiques » is
    # open, a reading the double click started would show.
    xdotool mousemove --window "$reading" 60 140 click 1
    if wait_until "$step_timeout" find_window_named Statistiques; then
        if on_screen '^check box\|Cela me correspond'; then
            fail "the double click started a new reading"
        else
            pass "the double click starts no reading"
        fi
        expect "« Statistiques » counts one rating in all" \
            on_screen '^text\|Nombre de données\|[^|]*\|[^|]*\|1$'
        expect "on the first level" on_screen '^text\|Choix 1\|[^|]*\|[^|]*\|1$'
    else
        fail "the hotspot does not open « Statistiques »"
    fi
}

"part_$part"

if kill -0 "$program_pid" 2>/dev/null; then
    pass "the program still runs"
else
    fail "the program is gone; standard error:"
    cat "$session_folder/stderr.log"
fi
echo "$checks checks, $failures failed"
((failures == 0 && checks > 0))
