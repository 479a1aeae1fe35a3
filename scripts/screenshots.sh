#!/usr/bin/env bash
# Takes the README's screenshots of ardwyn.exe under Wine on a virtual display
# and checks them: the main dialog expanded and collapsed, the options
# dialog, the About box, and the assistant beside the browser stand-in
# (simgame.exe) with its hint marker on the preview, saved as PNG. Each
# picture's size and a few pixels are compared with the skin and the marker.
#
#   scripts/screenshots.sh [--check-only] [--out DIR] [--reuse] [DISPLAY_NUMBER]
#
#   --check-only  only check the pictures already in the folder (no Wine)
#   --out DIR     the folder to write and check (default docs/); the Wine
#                 stage takes them into a scratch folder, docs/ stays as it is
#   --reuse       run on the caller's DISPLAY and booted WINEPREFIX instead
#                 of starting its own
#
# The programs run with Wine's heap checks on; any "err:" line or heap
# warning Wine writes while they run fails the check.
#
# Needs a mingw build (cmake --preset mingw && cmake --build --preset mingw),
# wine, Xvfb, xdotool and imagemagick. It stops exactly the programs, the X
# server and the Wine prefix it started.
set -euo pipefail
cd "$(dirname "$0")/.."

check_only=0
reuse=0
docs=docs
while (($#)); do
    case "$1" in
        --check-only) check_only=1 ;;
        --reuse) reuse=1 ;;
        --out)
            docs=${2:?--out needs a folder}
            shift
            ;;
        *) break ;;
    esac
    shift
done
display_number="${1:-70}"
skin=resources/ui/156.bmp
failures=0

fail() {
    echo "screenshots: $*" >&2
    failures=$((failures + 1))
}

pixel() { # file x y
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

# The dialog's client area starts 3 pixels in and 41 down in Wine's own
# frame (caption and menu bar) at 96 dots per inch.
readonly frame_left=3 frame_top=41
# The main dialog: a client area of the skin's 227 x 328 pixels in that frame.
readonly main_width=233 main_height=372
readonly main_title="Ardwyn 1.1 - Pogo version" standin_title="Risk - Pogo.com - Google Chrome"
# The hint picture: the top-left of the screen, where the dialog opens, and
# the stand-in's frame placed right of it.
readonly standin_left=250 standin_top=30 hint_width=1120 hint_height=720
# The marker (bitmap 158) on the dialog's preview panel: at least this many
# of its darkest red pixels inside the dialog's top part.
readonly marker_colour="srgb(110,0,8)" marker_least=20

marker_pixels() { # file
    convert "$1" -crop 240x260+0+0 +repage -alpha off -fill black +opaque "$marker_colour" \
        -fill white -opaque "$marker_colour" -format '%[fx:round(mean*w*h)]' info: 2>/dev/null ||
        echo 0
}

check_size() { # file width height
    local size
    size=$(identify -format '%wx%h' "$1" 2>/dev/null || echo missing)
    [[ "$size" == "$2x$3" ]] || fail "$1 is $size, expected $2x$3"
}

# Client pixels of the skin that no control or text covers; the skin is
# seen from row `offset` down.
check_skin_pixels() { # file offset x,y...
    local file=$1 offset=$2
    shift 2
    local p x y want got
    for p in "$@"; do
        x=${p%,*}
        y=${p#*,}
        want=$(pixel "$skin" "$x" $((y + offset)))
        got=$(pixel "$file" $((x + frame_left)) $((y + frame_top)))
        [[ "$want" == "$got" ]] || fail "$file at client $x,$y is $got, the skin has $want"
    done
}

check_all() {
    check_size "$docs/main-expanded.png" "$main_width" "$main_height"
    check_skin_pixels "$docs/main-expanded.png" 0 1,1 113,260 220,320 5,195
    # Collapsed, the window is shorter and shows the skin from the collapse row down.
    local height delta
    height=$(identify -format '%h' "$docs/main-collapsed.png" 2>/dev/null || echo 0)
    if ((height > 60 && height < main_height)); then
        delta=$((main_height - height))
        check_skin_pixels "$docs/main-collapsed.png" "$delta" 1,1 220,$((320 - delta))
    else
        fail "the collapsed dialog is $height pixels high"
    fi
    check_size "$docs/options.png" 327 389
    check_size "$docs/about.png" 362 253
    # The About box's own face, not whatever was on the screen before it painted.
    local face
    for p in 180,30 340,211; do
        face=$(pixel "$docs/about.png" "${p%,*}" "${p#*,}")
        [[ "$face" == "srgb(245,245,245)" ]] || fail "$docs/about.png at $p is $face, not the dialog face"
    done
    # The assistant found the game beside it and marks a move on its preview.
    check_size "$docs/hint.png" "$hint_width" "$hint_height"
    local marker
    marker=$(marker_pixels "$docs/hint.png")
    ((marker >= marker_least)) || fail "$docs/hint.png shows $marker marker pixels on the preview"
    check_skin_pixels "$docs/hint.png" 0 1,1 220,320
    if ((failures == 0)); then
        echo "screenshots: all checks passed"
        return 0
    fi
    return 1
}

if ((check_only)); then
    check_all
    exit
fi

build=build/mingw
exe=$build/app/win32/ardwyn.exe
simgame=$build/sim/win32/simgame.exe
for program in "$exe" "$simgame"; do
    if [[ ! -f "$program" ]]; then
        echo "screenshots: build $program first (cmake --preset mingw)" >&2
        exit 2
    fi
done

work=$(mktemp -d)
xvfb_pid=""
started=() # the Wine programs this script started
stop_started() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    started=()
}
cleanup() {
    stop_started
    if ((!reuse)); then
        wineserver -k 2>/dev/null || true
        [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
export WINEDEBUG=-all
if ((reuse)); then
    : "${DISPLAY:?--reuse needs DISPLAY}" "${WINEPREFIX:?--reuse needs WINEPREFIX}"
else
    export WINEPREFIX="$work/prefix" DISPLAY=":$display_number"
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    wineboot -i >/dev/null 2>&1
fi
# Wine draws its own window frames: there is no window manager here.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
((reuse)) || wineserver -w

start_in() { # folder program args...; the program runs in the folder, its log in $work
    local folder=$1
    shift
    (cd "$folder" && WINEDEBUG=-all,err+all,warn+heap exec wine "$@") \
        >"$work/wine-${#started[@]}-$(basename "$1" .exe).log" 2>&1 &
    started+=($!)
}

# A copy beside its own ini file, so the pictures show the defaults.
mkdir -p "$work/app"
cp -r "$(dirname "$exe")"/. "$work/app/"
start_in "$work/app" ardwyn.exe

window_of() { # title; waits for the window
    local id=""
    for _ in $(seq 1 60); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)
        [[ -n "$id" ]] && break
        sleep 0.5
    done
    if [[ -z "$id" ]]; then
        echo "screenshots: no window '$1'" >&2
        exit 1
    fi
    echo "$id"
}

shoot() { # window file; gives the window time to paint on a busy machine
    sleep 3
    import -window "$1" "$2"
}

mkdir -p "$docs"
main=$(window_of "$main_title")
sleep 2 # the first monitor tick writes the status line
shoot "$main" "$docs/main-expanded.png"

# Opens the menu at MENU_X, takes its first item, shoots the dialog titled
# TITLE into FILE, then closes it with Esc.
menu_dialog_shot() {
    local menu_x=$1 title=$2 file=$3
    xdotool mousemove --window "$main" "$menu_x" 31 click 1
    sleep 0.7
    xdotool mousemove --window "$main" $((menu_x + 20)) 51 click 1
    local window
    window=$(window_of "$title") # a dialog that never shows stops the script
    shoot "$window" "$file"
    xdotool key Escape
    sleep 1.5
}

menu_dialog_shot 25 "Program options" "$docs/options.png"  # Options > Program options
menu_dialog_shot 110 "About Ardwyn" "$docs/about.png"      # Help > About Ardwyn

# Collapse, with the button at its place.
xdotool mousemove --window "$main" 167 325 click 1
shoot "$main" "$docs/main-collapsed.png"
stop_started

# The assistant beside the browser stand-in: it finds the game and, with
# AlwaysHint on (the default), marks the attack it would play on its preview.
# Blue (the user) holds territory 1 with 9 armies next to weak neighbours.
{
    echo "phase 2"
    echo "colour 1"
    for n in $(seq 42); do
        echo "$(((n * 7) % 5 + 1)) $((n == 1 ? 9 : (n * 5) % 4 + 1))"
    done
} >"$work/scenario.txt"
start_in "$work" "$(realpath "$simgame")" --seed 5 --pos "$standin_left,$standin_top" \
    --scenario "$work/scenario.txt"
window_of "$standin_title" >/dev/null
start_in "$work/app" ardwyn.exe
window_of "$main_title" >/dev/null
# The marker blinks: shoot until a picture holds it.
for _ in $(seq 1 40); do
    sleep 0.5
    import -window root -crop "${hint_width}x${hint_height}+0+0" +repage "$work/hint.png"
    (($(marker_pixels "$work/hint.png") >= marker_least)) && break
done
cp "$work/hint.png" "$docs/hint.png"
stop_started

# Wine's errors and heap warnings while our programs ran (a block freed
# twice, say) fail the check; not Wine's own service manager answering late
# on a busy machine.
errors=$(grep -hE '^[0-9a-f]+:(err:|warn:heap:)' "$work"/wine-*.log 2>/dev/null |
    grep -v ':err:ole:start_rpcss ' || true)
[[ -z "$errors" ]] || fail "Wine reported errors: $errors"

check_all
