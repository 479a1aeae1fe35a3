#!/usr/bin/env bash
# Runs ardwyn.exe beside the browser stand-in (simgame.exe) under Wine at one
# display scale, in a fresh Wine prefix with that log-pixels setting, and
# reports what the stand-in's record shows: the zoom keys that reached it,
# the presses and what they hit, the moves played. Saves the dialog's
# picture as docs/dialog-DPI.png.
# A developer tool, not part of CI.
#
#   scripts/scaling-wine.sh DPI [DISPLAY_NUMBER] [SECONDS_OF_AUTO_PLAY]
#   SCALING_KEEP_RECORD=FILE  also keeps the stand-in's record there
#
# Needs the mingw build, wine, Xvfb, xdotool and imagemagick. It starts its
# own X server and Wine prefix in a temporary folder and stops exactly what
# it started.
set -euo pipefail
cd "$(dirname "$0")/.."
dpi="${1:?usage: scaling-wine.sh DPI [DISPLAY_NUMBER] [SECONDS]}"
display_number="${2:-20}"
seconds="${3:-90}"
build=build/mingw
exe=$build/app/win32/ardwyn.exe
simgame=$(realpath "$build/sim/win32/simgame.exe")
[[ -f "$exe" && -f "$simgame" ]] || { echo "scaling: build ardwyn.exe and simgame.exe first" >&2; exit 2; }

. scripts/lib/wine-env.sh
trap wine_env_stop EXIT
wine_env_start "$display_number" -screen 0 2560x1600x24
wine_env_unmanaged
wine_env_log_pixels "$dpi"
wine_env_ready
work=$wine_work
start_in() { # folder program args...
    wine_start_in "$1" "$work/wine-$(basename "$2").log" "${@:2}"
}

record="$work/record.txt"
start_in "$work" "$simgame" --seed 11 --turns 30 --pos 700,30 --record "$record"
for _ in $(seq 100); do grep -q '^start ' "$record" 2>/dev/null && break; sleep 0.2; done
mkdir -p "$work/app"
cp -r "$(dirname "$exe")"/. "$work/app/"
# From here on only our programs start: Wine's errors and heap warnings count.
WINEDEBUG=-all,err+all,warn+heap start_in "$work/app" ardwyn.exe /autoplay
main=""
for _ in $(seq 300); do
    main=$(xdotool search --name '^Ardwyn 1.1 - Pogo version$' 2>/dev/null | head -1) && [[ -n "$main" ]] && break
    sleep 0.2
done
[[ -n "$main" ]] || { echo "scaling: no dialog" >&2; exit 1; }
# The user brings the browser to the front with a click on its tab strip:
# the zoom is due 3 s after the browser is chosen and in front, and
# auto-play starts once the game is read.
sleep 2
xdotool mousemove 800 40 click 1
sleep 15
mkdir -p docs
import -window "$main" "docs/dialog-$dpi.png"
echo "dialog picture: docs/dialog-$dpi.png ($(identify -format '%wx%h' "docs/dialog-$dpi.png"))"
sleep "$seconds"
echo "dpi $dpi: zoom keys that reached the stand-in: $(grep -E '^(zoomreset|zoomout|zoomin|scale)' "$record" | tr '\n' ' ')"
presses=$(grep -c '^press ' "$record" || true)
nothing=$(grep -c '^press .* hit=nothing' "$record" || true)
moves=$(grep -c '^move ' "$record" || true)
echo "dpi $dpi: $presses presses, $nothing on nothing, $moves game changes in $((seconds + 15)) s"
[[ -n "${SCALING_KEEP_RECORD:-}" ]] && cp "$record" "$SCALING_KEEP_RECORD"
errors=$(wine_errors "$work/wine-ardwyn.exe.log")
echo "dpi $dpi: Wine errors: ${errors:-none}"
