#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built program in a real X11 window, under an Xvfb and an openbox of its own, and checks
# what a person would see: the window's title, size, hints and place, the colours at a few points
# of a screenshot, that broken, missing or piped pictures neither stop nor crash it, that it reads
# no picture but its own, and that closing its window through the window manager, the end of the
# session or Ctrl+C end it with status 0; without a display it says so and ends with status 1.
#
# Usage: real_window_test.sh PATH/TO/vudurivivu PART
# where PART is one of the parts below (window_manager, complete, missing, truncated,
# pipe_background, pipe_sign, folder_name, signals, no_display); each runs under an X server of
# its own, so that the parts can run side by side.
# When VUDURIVIVU_SCREENSHOTS names a folder, the complete part saves entry-phase.png and
# rating-phase.png there.
set -uo pipefail

usage="usage: real_window_test.sh PATH/TO/vudurivivu PART"
program=${1:?$usage}
part=${2:?$usage}
parts=(window_manager complete missing truncated pipe_background pipe_sign folder_name signals
    no_display)
[[ " ${parts[*]} " == *" $part "* ]] || {
    echo "$usage, PART one of: ${parts[*]}" >&2
    exit 2
}
program_folder=$(cd "$(dirname "$program")" && pwd)
program_name=$(basename "$program")

title='VUDURIVIVU v1.1'
client_width=1018
client_height=703
background=zizav-edaviz-uduziz4.jpg
# A sanitizer build starts and paints several times slower; every wait allows for it.
start_timeout=40
paint_timeout=15
exit_timeout=30
tolerance=8

for tool in Xvfb openbox xdotool xprop xwininfo wmctrl import convert identify od; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: '$tool' is missing; ./scripts/setup.sh installs it"
        exit 1
    }
done
[[ -x $program ]] || {
    echo "FAIL: $program is not a program"
    exit 1
}

# shellcheck source=tests/x11/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

work=$(mktemp -d)
program_pid=

clean_up() {
    # The program closes in order on SIGTERM, but only from its event loop: one stuck in a call
    # would never end.
    kill_program
    session_stop
}
trap clean_up EXIT
# An interrupted run still stops its X server and window manager.
trap 'exit 130' INT
trap 'exit 143' TERM

# --- The X server and the window manager -------------------------------------------------------

session_start "$work" || exit 1
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print w, h }')
echo "X server $DISPLAY (${screen_width}x$screen_height) with $(wmctrl -m | sed -n 's/^Name: //p')"

# --- The program -------------------------------------------------------------------------------

# A copy of the program folder, which a run may break without touching the build.
copy_program_folder() {
    local folder="$work/$1"
    mkdir -p "$folder"
    cp "$program_folder/$program_name" "$program_folder"/*.bmp "$program_folder/$background" \
        "$folder/"
    echo "$folder"
}

folder=
window=
client_x=
client_y=

# start_program FOLDER: starts the program from FOLDER and waits for its window to be managed.
start_program() {
    folder=$1
    window=
    (
        cd "$folder" || exit 1
        exec env -u QT_LOGGING_RULES -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
            -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI QT_QPA_PLATFORM=xcb "./$program_name"
    ) >"$folder/stdout.log" 2>"$folder/stderr.log" &
    program_pid=$!
    wait_for_window "$start_timeout" "$folder/stderr.log" || return 1
    read -r client_x client_y < <(upper_left_of "$window")
}

close_program() { close_through_window_manager openbox "$exit_timeout" "$folder/stderr.log"; }

# --- What is on the screen ---------------------------------------------------------------------

shot="$work/screen"

take_screenshot() {
    import -silent -window root "$shot.png" && convert "$shot.png" -depth 8 "rgb:$shot.rgb"
}

# pixel FILE WIDTH X Y: the "R G B" of one pixel of a raw 8-bit RGB file.
pixel() {
    od -An -tu1 -v -j $((($4 * $2 + $3) * 3)) -N 3 "$1" | awk '{ print $1, $2, $3 }'
}
# shown X Y: the colour of the last screenshot at window point X, Y.
shown() { pixel "$shot.rgb" "$screen_width" $((client_x + $1)) $((client_y + $2)); }

near() { # "R G B" "R G B"
    local -a a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    local i
    for i in 0 1 2; do
        local d=$((a[i] - b[i]))
        ((d < 0)) && d=$((-d))
        ((d <= tolerance)) || return 1
    done
}

# points_showing PICTURE X Y: how many of 25 points, 12 pixels apart, of the 65 x 65 PICTURE
# the last screenshot shows at window point X, Y; both are read side by side in one pass.
points_showing() {
    local picture="$work/picture.rgb" shown_part="$work/shown-part.rgb"
    convert "$1" -depth 8 "rgb:$picture"
    convert "$shot.png" -crop "65x65+$((client_x + $2))+$((client_y + $3))" +repage -depth 8 \
        "rgb:$shown_part"
    paste -d ' ' <(od -An -tu1 -v -w3 "$shown_part") <(od -An -tu1 -v -w3 "$picture") |
        awk -v tolerance="$tolerance" '
            function near(a, b) { return a - b <= tolerance && b - a <= tolerance }
            { x = (NR - 1) % 65; y = int((NR - 1) / 65) }
            x % 12 == 8 && y % 12 == 8 && near($1, $4) && near($2, $5) && near($3, $6) { ++count }
            END { print count + 0 }'
}

# expect_colour WHAT X Y "R G B": one sampled point of the last screenshot.
expect_colour() {
    local seen
    seen=$(shown "$2" "$3")
    if near "$seen" "$4"; then
        pass "$1 at ($2, $3) is ($4)"
    else
        fail "$1 at ($2, $3) is ($seen), expected ($4)"
    fi
}

# shows_colour X Y "R G B": a new screenshot has that colour there (to wait for a repaint).
shows_colour() { take_screenshot && near "$(shown "$1" "$2")" "$3"; }

blue='0 0 255'
navy='0 0 128'
black='0 0 0'

# Points outside every panel, in both phases, where the sky is bright enough to tell from black.
margin_points=('30 500' '30 660' '504 250' '504 600' '700 404' '300 660' '950 400' '1000 690')
# Points inside the panels' fills, away from their text and controls.
panel_points=("Shape1 100 56 $navy" "Shape4 300 600 $blue" "Shape5 850 370 $blue"
    "Shape2 530 440 $navy" "calculator panel Picture1 860 620 $blue")
# Inside Combo1's text in the entry phase; the blue of Shape5 in the rating phase.
phase_x=770
phase_y=138

expect_panels() {
    local row
    for row in "${panel_points[@]}"; do
        read -r -a fields <<<"$row"
        local n=${#fields[@]}
        expect_colour "${fields[*]:0:n-5}" "${fields[n-5]}" "${fields[n-4]}" "${fields[*]:n-3}"
    done
}

expect_sky() {
    local sky="$work/sky.rgb" sky_width point
    convert "$program_folder/$background" -depth 8 "rgb:$sky"
    sky_width=$(identify -format '%w' "$program_folder/$background")
    for point in "${margin_points[@]}"; do
        read -r x y <<<"$point"
        local picture
        picture=$(pixel "$sky" "$sky_width" "$x" "$y")
        if near "$picture" "$black"; then
            fail "the background picture is too dark at ($x, $y) to be told from black"
        else
            expect_colour "background picture" "$x" "$y" "$picture"
        fi
    done
}

expect_black_margins() {
    local point
    for point in "${margin_points[@]}"; do
        read -r x y <<<"$point"
        expect_colour "black background" "$x" "$y" "$black"
    done
}

# save_screenshot NAME: the window with its frame, as a person sees it.
save_screenshot() {
    [[ -n ${VUDURIVIVU_SCREENSHOTS:-} ]] || return 0
    mkdir -p "$VUDURIVIVU_SCREENSHOTS"
    local frame
    frame=$(frame_of "$window")
    local -a geometry
    read -r -a geometry < <(xwininfo -id "$frame" | awk '/Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print w, h, x, y }')
    convert "$shot.png" -crop "${geometry[0]}x${geometry[1]}+${geometry[2]}+${geometry[3]}" \
        +repage "$VUDURIVIVU_SCREENSHOTS/$1.png" && echo "saved $VUDURIVIVU_SCREENSHOTS/$1.png"
}

# frame_of WINDOW: the top-level window that holds WINDOW (the window manager's frame).
frame_of() {
    local id=$1 root parent
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while :; do
        parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ { print $4 }')
        [[ -z $parent || $((parent)) -eq $((root)) ]] && break
        id=$parent
    done
    echo "$id"
}

# --- Using the window --------------------------------------------------------------------------

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

has_focus() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }

# choose X Y PRESSES: clicks into a combo box's text, then steps down its list.
choose() {
    click_at "$1" "$2"
    local keys=()
    for ((press = 0; press < $3; ++press)); do keys+=(Down); done
    xdotool key --delay 40 "${keys[@]}"
}

# make_reading: Lion, ascendant Bélier, 2ème Décan, then « Valider », by clicks and keys alone.
make_reading() {
    # The window manager gives a new window the focus only once it is clicked.
    click_at 30 400
    if ! wait_until "$paint_timeout" has_focus; then
        fail "the window does not take the keyboard focus when clicked"
        return 1
    fi
    choose 770 138 7 # Combo1: Verseau, Poisson, Bélier, Taureau, Gémeaux, Cancer, Lion
    choose 770 202 3 # Combo2: ... Bélier
    choose 770 266 2 # Combo3: 1er Décan, 2ème Décan
    click_at $((656 + 40)) $((328 + 16))
    if wait_until "$paint_timeout" shows_colour "$phase_x" "$phase_y" "$blue"; then
        pass "« Valider » leads to the rating phase"
    else
        fail "the window did not reach the rating phase (the sign combo box still shows)"
        return 1
    fi
}

shows_entry_phase() { ! shows_colour "$phase_x" "$phase_y" "$blue"; }

# rate: the first rating box, then the second « Valider »: back to the entry phase.
rate() {
    click_at $((592 + 8)) $((152 + 8))
    click_at $((656 + 40)) $((344 + 12))
    if wait_until "$paint_timeout" shows_entry_phase; then
        pass "the rating leads back to the entry phase"
    else
        fail "the window did not come back to the entry phase"
    fi
}

# expect_warnings WHAT PATH COUNT: standard error names that picture's path exactly COUNT times.
expect_warnings() {
    local line="Cannot load the $1 picture $2" count
    count=$(grep -c -F -- "$line" "$folder/stderr.log")
    if ((count == $3)); then
        pass "$3 warning(s) for the $1 picture: $(grep -m 1 -F -- "$line" "$folder/stderr.log")"
    else
        fail "$count warnings for the $1 picture $2, expected $3; standard error:"
        cat "$folder/stderr.log"
    fi
}

# expect_nothing_else: once the program has ended, its standard error holds only its warnings.
expect_nothing_else() {
    expect_only_lines "$folder/stderr.log" "the program's own warnings" \
        '^Cannot load the (background|sign) picture '
}

expect_running() {
    if program_runs && find_window; then
        pass "the program still runs $1"
    else
        fail "the program is gone $1; its output:"
        cat "$folder/stderr.log"
    fi
}

# --- 1. All pictures present: what the window manager is told, and what is on the screen --------

part_window_manager() {
    echo "== what the window manager is told"
    if start_program "$(copy_program_folder window-manager)"; then
        echo "window manager reports:"
        xprop -id "$window" WM_NAME _NET_WM_NAME WM_NORMAL_HINTS _NET_WM_STATE \
            _NET_WM_ALLOWED_ACTIONS _NET_FRAME_EXTENTS | sed 's/^/    /'
        frame=$(frame_of "$window")
        xwininfo -id "$window" | grep -E 'Absolute|Width|Height|Map State' \
            | sed 's/^ */    client: /'
        xwininfo -id "$frame" | grep -E 'Absolute|Width|Height' | sed 's/^ */    frame:  /'

        name=$(xdotool getwindowname "$window")
        if [[ $name == "$title" ]]; then
            pass "title '$name'"
        else
            fail "title '$name', expected '$title'"
        fi

        read -r width height < <(xwininfo -id "$window" | awk '/Width:/ { w = $2 }
            /Height:/ { h = $2 } END { print w, h }')
        if [[ "$width $height" == "$client_width $client_height" ]]; then
            pass "client size $width x $height"
        else
            fail "client size $width x $height, expected $client_width x $client_height"
        fi

        hints=$(xprop -id "$window" WM_NORMAL_HINTS)
        minimum=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
        maximum=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
        if [[ -n $minimum && $minimum == "$maximum" && $minimum == "$client_width $client_height" ]]
        then
            pass "WM_NORMAL_HINTS: minimum size = maximum size = $minimum"
        else
            fail "WM_NORMAL_HINTS: minimum size '$minimum', maximum size '$maximum'"
        fi

        expect_skips_taskbar
        expect_at_top_left

        # openbox takes resizing and maximizing away from a window whose minimum and maximum sizes
        # are equal, but lets every normal window be minimized or made full-screen whatever it asks
        # for; what the program asks for is in its Motif hints.
        expect_refused_actions openbox RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT
        actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
        for action in MINIMIZE FULLSCREEN; do
            grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" \
                && echo "note: openbox allows _NET_WM_ACTION_$action, as for any normal window"
        done
        # Flags, functions, decorations: no minimize (0x8) or maximize (0x10) function, and no
        # minimize (0x20) or maximize (0x40) button; bit 0x1 would mean "all but those listed".
        read -r -a motif < <(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ',')
        if ((${#motif[@]} >= 3 && (motif[0] & 3) == 3 && (motif[1] & 0x19) == 0
            && (motif[2] & 0x61) == 0)); then
            pass "_MOTIF_WM_HINTS ask for no minimize or maximize function or button (${motif[*]})"
        else
            fail "_MOTIF_WM_HINTS '${motif[*]}' do not rule out minimizing and maximizing"
        fi

        # A request to maximize goes through the window manager, which handles its requests in
        # order: once the later "above" request shows, the maximize request has been answered.
        is_above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
        wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
        wmctrl -i -r "$window" -b add,above
        if wait_until 5 is_above; then
            state=$(xprop -id "$window" _NET_WM_STATE)
            read -r width height < <(xwininfo -id "$window" | awk '/Width:/ { w = $2 }
                /Height:/ { h = $2 } END { print w, h }')
            if [[ $state != *MAXIMIZED* && "$width $height" == "$client_width $client_height" ]]
            then
                pass "a request to maximize leaves the window at $width x $height"
            else
                fail "a request to maximize gives $width x $height, $state"
            fi
        else
            fail "the window manager did not answer a request to keep the window above"
        fi
        wmctrl -i -r "$window" -b remove,above
        close_program
        expect_nothing_else
    fi
}

part_complete() {
    echo "== with all pictures"
    if start_program "$(copy_program_folder complete)"; then
        if wait_until "$paint_timeout" shows_colour 100 56 "$navy"; then
            take_screenshot
            expect_panels
            expect_sky
            expect_colour "sign combo box (entry phase)" "$phase_x" "$phase_y" '255 255 255'
            save_screenshot entry-phase
            if make_reading; then
                save_screenshot rating-phase
                expect_panels
                expect_sky
                # The chosen sign's own picture, in Image1 at 88, 96.
                lion_matches=$(points_showing "$program_folder/lion.bmp" 88 96)
                if ((lion_matches == 25)); then
                    pass "Image1 shows the Lion picture"
                else
                    fail "Image1 matches the Lion picture at $lion_matches of 25 points"
                fi
                rate
            fi
        else
            fail "the window was never painted (no navy in Shape1)"
        fi
        expect_warnings background "$folder/$background" 0
        expect_running "with all its pictures"
        close_program
        expect_nothing_else
    fi
}

# --- 2. Missing and broken pictures: the program goes on, with one warning per picture read -----

# break_pictures FOLDER HOW: removes every picture (missing) or cuts each to part of itself.
break_pictures() {
    local file
    for file in "$1"/*.bmp "$1/$background"; do
        case $2 in
        missing) rm "$file" ;;
        # The JPEG keeps its header and half its data; a sign picture keeps half its header.
        truncated)
            if [[ $file == *.jpg ]]; then
                head -c $(($(stat -c %s "$file") / 2)) "$file" >"$file.part"
            else
                head -c 20 "$file" >"$file.part"
            fi
            mv "$file.part" "$file"
            ;;
        esac
    done
}

# part_broken HOW: every picture missing or truncated.
part_broken() {
    local how=$1 broken
    echo "== with every picture $how"
    broken=$(copy_program_folder "$how")
    break_pictures "$broken" "$how"
    start_program "$broken" || return
    expect_running "with its pictures $how"
    expect_warnings background "$folder/$background" 1
    if wait_until "$paint_timeout" shows_colour 100 56 "$navy"; then
        take_screenshot
        expect_black_margins
        expect_panels
        if make_reading; then
            expect_colour "Image1 without its picture" $((88 + 32)) $((96 + 32)) "$blue"
            expect_black_margins
            expect_warnings sign "$folder/lion.bmp" 1
            expect_running "after a reading without its sign picture"
            rate
        fi
    else
        fail "the window was never painted (no navy in Shape1)"
    fi
    expect_warnings background "$folder/$background" 1
    close_program
    expect_nothing_else
}

# --- 3. Named pipes in place of pictures: nothing waits for a writer that never comes -----------

# expect_reason WHAT PATH REASON: the one warning about that picture gives that reason.
expect_reason() {
    if grep -q -F -x -- "Cannot load the $1 picture $2: $3" "$folder/stderr.log"; then
        pass "the $1 picture is refused as $3"
    else
        fail "no warning that the $1 picture $2 is $3; standard error:"
        cat "$folder/stderr.log"
    fi
}

part_pipe_background() {
    echo "== with a named pipe as the background"
    piped=$(copy_program_folder piped-background)
    rm "$piped/$background" && mkfifo "$piped/$background"
    if start_program "$piped"; then
        expect_warnings background "$folder/$background" 1
        expect_reason background "$folder/$background" "not a regular file (a named pipe)"
        if wait_until "$paint_timeout" shows_colour 100 56 "$navy"; then
            take_screenshot
            expect_black_margins
            make_reading && rate
        else
            fail "the window was never painted (no navy in Shape1)"
        fi
        expect_running "with a named pipe as its background"
        close_program
        expect_nothing_else
    fi
}

part_pipe_sign() {
    echo "== with a named pipe as the Lion picture"
    piped=$(copy_program_folder piped-sign)
    rm "$piped/lion.bmp" && mkfifo "$piped/lion.bmp"
    if start_program "$piped"; then
        if wait_until "$paint_timeout" shows_colour 100 56 "$navy" && make_reading; then
            expect_colour "Image1 without its picture" $((88 + 32)) $((96 + 32)) "$blue"
            expect_warnings sign "$folder/lion.bmp" 1
            expect_reason sign "$folder/lion.bmp" "not a regular file (a named pipe)"
            expect_running "after a reading whose picture is a named pipe"
            rate
        fi
        close_program
        expect_nothing_else
    fi
}

# --- 4. The program's folder cannot be named: no picture from anywhere else --------------------

part_folder_name() {
    echo "== from a folder whose name is not valid UTF-8"
    odd=$(copy_program_folder $'odd-\xff-folder')
    # Started from a folder of broken pictures: a single picture read from there would be reported.
    elsewhere="$work/elsewhere"
    mkdir -p "$elsewhere"
    for file in "$program_folder"/*.bmp "$program_folder/$background"; do
        echo "not a picture" >"$elsewhere/$(basename "$file")"
    done
    folder=$odd
    window=
    (
        cd "$elsewhere" || exit 1
        exec env QT_QPA_PLATFORM=xcb "$odd/$program_name"
    ) >"$odd/stdout.log" 2>"$odd/stderr.log" &
    program_pid=$!
    if wait_for_window "$start_timeout" "$odd/stderr.log"; then
        read -r client_x client_y < <(upper_left_of "$window")
        if wait_until "$paint_timeout" shows_colour 100 56 "$navy"; then
            take_screenshot
            expect_black_margins
            if make_reading; then
                expect_colour "Image1 without its picture" $((88 + 32)) $((96 + 32)) "$blue"
                rate
            fi
        else
            fail "the window was never painted (no navy in Shape1)"
        fi
        close_program
        local warning="^The program's folder .* has a name that is not valid UTF-8: "
        expect_one_line "$odd/stderr.log" "${warning}no picture will be read\$" \
            "the warning that the folder's name is not valid UTF-8"
    fi
}

# --- 5. The end of the session and Ctrl+C close the windows in order ---------------------------

part_signals() {
    for signal in TERM INT HUP; do
        echo "== SIG$signal"
        start_program "$(copy_program_folder "signal-$signal")" || continue
        # At the end of the session the Statistiques window closes along with the reading window.
        if [[ $signal == TERM ]]; then
            statistics_open() {
                xdotool search --onlyvisible --pid "$program_pid" --name '^Statistiques$' >/dev/null
            }
            click_at $((24 + 36)) $((128 + 12)) # the statistics hotspot, Label30
            if wait_until "$paint_timeout" statistics_open; then
                pass "the Statistiques window is open before SIGTERM"
            else
                fail "the statistics hotspot opened no Statistiques window"
            fi
        fi
        kill -s "$signal" "$program_pid"
        expect_end_after "SIG$signal, closing the window," "$exit_timeout" "$folder/stderr.log" \
            || continue
        expect_nothing_else
    done
}

# --- 6. No display: one line that says so, and status 1 -----------------------------------------

part_no_display() {
    # A display number no server answers on: the first without a socket or a lock.
    unused=100
    while [[ -e /tmp/.X11-unix/X$unused || -e /tmp/.X$unused-lock ]]; do ((++unused)); done
    no_display="$work/no-display"
    mkdir -p "$no_display"
    # A -display option that names it asks for X, even with no DISPLAY or beside a Wayland display.
    for how in "no DISPLAY" "a display nobody answers" "a Wayland display nobody answers" \
        "-display naming a display nobody answers" \
        "-display naming a display nobody answers, beside a Wayland display"; do
        echo "== with $how"
        settings=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
        arguments=()
        case $how in
        "a display nobody answers") settings+=("DISPLAY=:$unused") ;;
        -display*) arguments=(-display ":$unused") ;;&
        *Wayland*) settings+=("WAYLAND_DISPLAY=$work/no-compositor") ;;
        esac
        (cd "$no_display" && exec timeout "$exit_timeout" env "${settings[@]}" \
            "$program_folder/$program_name" "${arguments[@]}") \
            >"$no_display/stdout.log" 2>"$no_display/stderr.log"
        status=$?
        if ((status == 1)); then
            pass "with $how the program ends with status 1"
        else
            fail "with $how the program ends with status $status, expected 1"
        fi
        expect_one_line "$no_display/stderr.log" \
            '^vudurivivu: no graphical display found .*desktop session' "about the missing display"
        if compgen -G "$no_display/core*" >/dev/null; then
            fail "with $how the program left a core file"
        fi
    done

    # Qt's -display option reaches an X server that DISPLAY does not name.
    echo "== with no DISPLAY but -display naming the X server"
    display_option=$(copy_program_folder display-option)
    folder=$display_option
    window=
    (cd "$display_option" && exec env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
        "./$program_name" -display "$DISPLAY") \
        >"$display_option/stdout.log" 2>"$display_option/stderr.log" &
    program_pid=$!
    if wait_for_window "$start_timeout" "$display_option/stderr.log"; then
        pass "with -display $DISPLAY and no DISPLAY the window opens on $DISPLAY"
        close_program
        expect_nothing_else
    fi

    # A platform that needs no display, asked for on the command line, is Qt's affair: the program
    # runs.
    echo "== with no DISPLAY but -platform offscreen"
    (cd "$no_display" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program_folder/$program_name" -platform offscreen) >/dev/null 2>"$no_display/stderr.log" &
    program_pid=$!
    # Once it catches SIGTERM, the program ends with status 0 only from its event loop, that is once
    # its window could be made.
    catches_sigterm() { program_ended || catches_signal "$program_pid" 15; }
    if ! wait_until "$start_timeout" catches_sigterm; then
        fail "with -platform offscreen the program watches for no SIGTERM within ${start_timeout}s"
        kill_program
    elif ! kill -s TERM "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        fail "with -platform offscreen and no DISPLAY the program ends by itself with status $?:"
        cat "$no_display/stderr.log"
        program_pid=
    else
        expect_end_after "with -platform offscreen and no DISPLAY, SIGTERM" "$exit_timeout" \
            "$no_display/stderr.log"
    fi
}

case $part in
missing | truncated) part_broken "$part" ;;
*) "part_$part" ;;
esac

echo "$checks checks, $failures failed"
((failures == 0 && checks > 0))
