#!/usr/bin/env bash
# Takes the README's screenshots of ardwyn.exe under Wine on a virtual display
# and checks them: the main dialog expanded and collapsed, the options
# dialog and the About box, saved as PNG in docs/. Each picture's size and a few pixels of the
# main dialog are compared with the skin bitmap.
#
#   scripts/screenshots.sh [--check-only] [DISPLAY_NUMBER]
#
# Needs a mingw build (cmake --preset mingw && cmake --build --preset mingw),
# wine, Xvfb, xdotool and imagemagick. Starts its own X server and Wine
# prefix in a temporary folder and stops only what it started.
set -euo pipefail
cd "$(dirname "$0")/.."

check_only=0
if [[ "${1:-}" == "--check-only" ]]; then
    check_only=1
    shift
fi
display_number="${1:-70}"
docs=docs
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
    check_size "$docs/options.png" 327 319
    check_size "$docs/about.png" 362 253
    # The About box's own face, not whatever was on the screen before it painted.
    local face
    for p in 180,30 340,211; do
        face=$(pixel "$docs/about.png" "${p%,*}" "${p#*,}")
        [[ "$face" == "srgb(245,245,245)" ]] || fail "$docs/about.png at $p is $face, not the dialog face"
    done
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

exe=build/mingw/app/win32/ardwyn.exe
if [[ ! -f "$exe" ]]; then
    echo "screenshots: build $exe first (cmake --preset mingw)" >&2
    exit 2
fi

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" DISPLAY=":$display_number" WINEDEBUG=-all
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
sleep 1
wineboot -i >/dev/null 2>&1
# Wine draws its own window frames: there is no window manager here.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w

# A copy beside its own ini file, so the pictures show the defaults.
mkdir -p "$work/app"
cp -r "$(dirname "$exe")"/. "$work/app/"
(cd "$work/app" && wine ardwyn.exe >/dev/null 2>&1 &)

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
main=$(window_of "Ardwyn 1.1 - Pogo version")
sleep 2 # the first monitor tick writes the status line
shoot "$main" "$docs/main-expanded.png"

# Options > Program options, then Esc.
xdotool mousemove --window "$main" 25 31 click 1
sleep 0.7
xdotool mousemove --window "$main" 45 51 click 1
options=$(window_of "Program options")
shoot "$options" "$docs/options.png"
xdotool key Escape
sleep 1.5

# Help > About Ardwyn, then Esc.
xdotool mousemove --window "$main" 110 31 click 1
sleep 0.7
xdotool mousemove --window "$main" 130 51 click 1
about=$(window_of "About Ardwyn")
shoot "$about" "$docs/about.png"
xdotool key Escape
sleep 1.5

# Collapse, with the button at its place.
xdotool mousemove --window "$main" 167 325 click 1
shoot "$main" "$docs/main-collapsed.png"

check_all
