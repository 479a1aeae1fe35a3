#!/usr/bin/env bash
# Measures ardwyn.exe as a real process under Wine on a virtual display,
# beside the browser stand-in (simgame.exe):
#   - time from start to the dialog and to the game read (the hint marker
#     shows: window found, game area found, board read, move chosen);
#   - CPU time and memory over one minute of monitoring at 2 Hz, and the CPU
#     time of one monitor tick on average (capture, analysis, think, paint);
#   - CPU time and memory over one minute of auto-play.
# A developer tool, not part of CI.
#
#   scripts/measure-win32.sh [DISPLAY_NUMBER]
#
# Needs the mingw build, wine, Xvfb, xdotool and imagemagick. It starts its
# own X server and Wine prefix in a temporary folder and stops exactly what
# it started.
set -euo pipefail
cd "$(dirname "$0")/.."
display_number="${1:-71}"
build=build/mingw
exe=$build/app/win32/ardwyn.exe
simgame=$(realpath "$build/sim/win32/simgame.exe")
[[ -f "$exe" && -f "$simgame" ]] || {
    echo "measure: build ardwyn.exe and simgame.exe first (cmake --preset mingw)" >&2
    exit 2
}

. scripts/lib/wine-env.sh
trap wine_env_stop EXIT
wine_env_start "$display_number"
# Wine draws its own window frames, as for the screenshots.
wine_env_unmanaged
wine_env_ready # one server for both programs, already running when they start
work=$wine_work
start_in() { # folder program args...
    wine_start_in "$1" /dev/null "${@:2}"
}

clock_ticks=$(getconf CLK_TCK)
cpu_ms() { # pid: user + system time in ms (0 for no process)
    [[ -n "$1" && -r "/proc/$1/stat" ]] || { echo 0; return; }
    awk -v hz="$clock_ticks" '{ print int(($14 + $15) * 1000 / hz) }' "/proc/$1/stat"
}
memory_kb() { # pid field (VmRSS, VmHWM)
    awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"
}
ours() { # pattern: the process of that name whose environment names our prefix
    local pid
    for pid in $(pgrep -f "$1" || true); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            echo "$pid"
            return
        fi
    done
}
marker_pixels() { # the darkest red of the hint marker on the dialog's preview
    import -window root -crop 240x260+0+0 +repage png:- 2>/dev/null |
        convert png:- -alpha off -fill black +opaque "srgb(110,0,8)" -fill white \
            -opaque "srgb(110,0,8)" -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0
}
elapsed_ms() { echo $((($(date +%s%N) - $1) / 1000000)); }

# The stand-in: a dealt game of 30 turns, clear of the assistant's dialog.
record="$work/record.txt"
start_in "$work" "$simgame" --seed 11 --turns 30 --pos 250,30 --record "$record"
for _ in $(seq 100); do grep -q '^start ' "$record" 2>/dev/null && break; sleep 0.2; done

mkdir -p "$work/app"
cp -r "$(dirname "$exe")"/. "$work/app/"
t0=$(date +%s%N)
start_in "$work/app" ardwyn.exe
app=""
dialog="" read=""
while [[ -z "$read" ]]; do
    [[ -z "$dialog" ]] && xdotool search --name '^Ardwyn 1.1 - Pogo version$' >/dev/null 2>&1 &&
        dialog=$(elapsed_ms "$t0")
    [[ -n "$dialog" ]] && (($(marker_pixels) >= 20)) && read=$(elapsed_ms "$t0")
    [[ -z "$app" ]] && app=$(ours 'ardwyn\.exe')
    (($(elapsed_ms "$t0") > 120000)) && { echo "measure: the game was not read in 2 minutes" >&2; exit 1; }
    sleep 0.1
done
echo "start to dialog shown:          ${dialog} ms"
echo "start to game read, hint shown: ${read} ms (marker polled every ~0.3 s)"

minute() { # label; CPU and memory of ardwyn.exe (and our wineserver) over 60 s
    local server c0 s0 c1 s1 rss=()
    server=$(ours wineserver)
    c0=$(cpu_ms "$app")
    s0=$(cpu_ms "$server")
    # The working set once a second: one reading may fall inside a pass,
    # which holds a few whole-window pictures for a moment.
    for _ in $(seq 60); do
        sleep 0.99 # the reading itself takes a few ms
        rss+=("$(memory_kb "$app" VmRSS)")
    done
    c1=$(cpu_ms "$app")
    s1=$(cpu_ms "$server")
    echo "$1: ardwyn.exe CPU $((c1 - c0)) ms in 60 s ($(awk -v c=$((c1 - c0)) 'BEGIN { printf "%.2f", c / 600 }')% of one core)," \
        "wineserver $((s1 - s0)) ms; working set $(memory_kb "$app" VmRSS) kB (peak $(memory_kb "$app" VmHWM) kB)"
    printf '%s\n' "${rss[@]}" | sort -n |
        awk -v l="$1" '{ v[NR] = $1 } END { printf "%s: working set read once a second: median %d kB, highest %d kB\n", l, v[int((NR + 1) / 2)], v[NR] }'
    last_cpu=$((c1 - c0))
}
minute "monitoring at 2 Hz"
echo "one monitor tick: $(awk -v c="$last_cpu" 'BEGIN { printf "%.1f", c / 120 }') ms of CPU on average (120 ticks)"

presses0=$(grep -c '^press ' "$record" || true)
# AutoPlay: the dialog's button, right of Show Hint.
main=$(xdotool search --name '^Ardwyn 1.1 - Pogo version$' | head -1)
xdotool mousemove --window "$main" 168 291 click 1
minute "auto-play"
echo "auto-play: $(($(grep -c '^press ' "$record" || true) - presses0)) presses," \
    "$(grep -c '^end ' "$record" || true) games ended in the record"
