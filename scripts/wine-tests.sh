#!/usr/bin/env bash
# Runs the Windows programs of the mingw build under Wine on a virtual
# display of its own: every cross-built test program, then (when the
# assistant is built) the end-to-end run against the browser stand-in and
# the screenshots of scripts/screenshots.sh, checked but not kept.
# Every program runs with Wine's heap checks on (a bad free or a damaged
# block is reported when it happens), and any "err:" line, or any warning of
# the heap checks, that Wine writes while one of ours runs fails the stage.
# It starts its own Xvfb and its own Wine prefix in a temporary folder and
# stops exactly those on the way out, also on failure.
#   ARDWYN_WINE_DISPLAY   display number to use (default: the first free of 80..89)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/mingw
list=$build/wine-tests.txt
[ -f "$list" ] || { echo "wine-tests: $list missing: build the mingw preset first" >&2; exit 1; }

. scripts/lib/wine-env.sh
display=${ARDWYN_WINE_DISPLAY:-$(wine_free_display 80 89 || true)}
[ -n "$display" ] || { echo "wine-tests: no free display in 80..89" >&2; exit 1; }

trap wine_env_stop EXIT INT TERM
# No prompts to install Wine's .NET and HTML engines while the prefix boots.
export WINEDLLOVERRIDES="mscoree,mshtml="
start=$SECONDS
wine_env_start "$display"
# One server for every program: none waits for the previous one's to shut down.
wine_env_ready
echo "wine prefix ready in $((SECONDS - start)) s on display :$display"
work=$wine_work
# From here on only our programs run: Wine's errors are reported, and every
# heap call checks the block it is given (wine_errors lists what they wrote).
export WINEDEBUG=-all,err+all,warn+heap

failed=()
while IFS= read -r exe; do
  [ -n "$exe" ] || continue
  name=$(basename "$exe" .exe)
  start=$SECONDS
  if timeout 600 wine "$exe" --gtest_brief=1 >"$work/$name.log" 2>&1 &&
    [ -z "$(wine_errors "$work/$name.log")" ]; then
    echo "passed: $name ($((SECONDS - start)) s)"
  else
    echo "FAILED: $name ($((SECONDS - start)) s)"
    cat "$work/$name.log"
    failed+=("$name")
  fi
done <"$list"

# --- End to end: the assistant plays a short game in the browser stand-in ---
# Fails on a press that hit nothing the game answers (also in the seconds
# after the game's end), a press on a territory the game did not act on (the
# board was misread), a stall, the assistant dying, or a game that does not
# end in time.
# end_to_end NAME [INI_TEXT [SIMGAME_OPTION...]]: the run's folder, the
# assistant's settings file (empty: none, the defaults) and the stand-in's
# extra options.
simgame=$(find "$build" -name simgame.exe -print -quit)
ardwyn=$(find "$build" -name ardwyn.exe -print -quit)
end_to_end() {
  local name=$1 ini=${2:-}
  shift $(($# < 2 ? $# : 2))
  local e2e="$work/$name" record="$work/$name/record.txt"
  mkdir -p "$e2e/app"
  cp "$ardwyn" "$e2e/app/"
  for extra in Register.dll help; do
    [ -e "$(dirname "$ardwyn")/$extra" ] && cp -r "$(dirname "$ardwyn")/$extra" "$e2e/app/"
  done
  [ -z "$ini" ] || printf '%s' "$ini" >"$e2e/app/Marvolen.ini"
  # The stand-in sits right of the assistant's dialog, which opens at the
  # screen's top-left corner: a covered page would (rightly) not be read.
  # Blue owns all but two territories; Red holds 2 and 3 with one army each.
  {
    echo "phase 1"
    echo "colour 1"
    for n in $(seq 42); do
      case $n in
        2 | 3) echo "2 1" ;;
        1 | 4 | 5) echo "1 12" ;;
        *) echo "1 2" ;;
      esac
    done
  } >"$e2e/scenario.txt"
  local start=$SECONDS
  wine "$simgame" --seed 7 --turns 3 --pos 250,30 --scenario "$e2e/scenario.txt" \
    --record "$record" "$@" >"$e2e/simgame.log" 2>&1 &
  local game_pid=$!
  for _ in $(seq 100); do grep -q '^start ' "$record" 2>/dev/null && break; sleep 0.2; done
  grep -q '^start ' "$record" || { echo "e2e: the stand-in did not start"; return 1; }
  (cd "$e2e/app" && exec wine ./ardwyn.exe /autoplay) >"$e2e/ardwyn.log" 2>&1 &
  local app_pid=$!
  local last_size=0 last_change=$SECONDS verdict="" ended=""
  while [ -z "$verdict" ]; do
    sleep 1
    # After the game's end the assistant goes on (Play Again) and is watched
    # a little longer: a press left over from the ended game hits nothing.
    if [ -z "$ended" ] && grep -q '^end ' "$record"; then ended=$SECONDS; fi
    if [ -n "$ended" ] && ((SECONDS - ended >= 10)); then verdict=passed; fi
    local bad
    bad=$(awk '
      /^press .* left hit=nothing/ { print "a press hit nothing: " $0; exit }
      /^press .* left hit=territory/ { if (open != "") { print "misread board, no move after: " open; exit } open = $0; next }
      /^press .* left/ { open = ""; next }
      /^move / { open = "" }' "$record")
    [ -n "$bad" ] && verdict="failed: $bad"
    local size
    size=$(stat -c %s "$record")
    if [ "$size" != "$last_size" ]; then last_size=$size; last_change=$SECONDS; fi
    ((SECONDS - last_change > 90)) && verdict="failed: stalled, no event for 90 s"
    kill -0 "$app_pid" 2>/dev/null || verdict="failed: ardwyn.exe ended"
    kill -0 "$game_pid" 2>/dev/null || verdict="failed: simgame.exe ended"
    ((SECONDS - start > 600)) && verdict="failed: no game end within 10 minutes"
  done
  grep -q '^zoomreset' "$record" || [ "$verdict" != passed ] || verdict="failed: no zoom reset reached the browser"
  # Both programs are ours to stop: the screenshots run on this display next.
  kill "$app_pid" "$game_pid" 2>/dev/null || true
  wait "$app_pid" "$game_pid" 2>/dev/null || true
  # Until their windows are gone, a next run's assistant could find them.
  for _ in $(seq 50); do
    xdotool search --name 'Pogo' >/dev/null 2>&1 || break
    sleep 0.2
  done
  local errors
  errors=$(wine_errors "$e2e/ardwyn.log" "$e2e/simgame.log")
  [ -z "$errors" ] || [ "$verdict" != passed ] || verdict="failed: Wine reported errors: $errors"
  echo "end to end ($name): $verdict after $((SECONDS - start)) s ($(grep -c '^press ' "$record") presses)"
  if [ "$verdict" != passed ]; then
    echo "windows named Pogo when it ended:"
    xdotool search --name 'Pogo' getwindowname %@ 2>/dev/null || true
    cat "$record" "$e2e/ardwyn.log" "$e2e/simgame.log"
    return 1
  fi
}
if [ -n "$simgame" ] && [ -n "$ardwyn" ]; then
  end_to_end default || failed+=(end-to-end)
  # The same game on an animating page (late redraws, the battle flash),
  # the assistant waiting for the page to settle.
  end_to_end settled $'[ENGINE]\r\nSettledPage:=1\r\n' --late-redraw 100,600 --battle-flash 450 ||
    failed+=(end-to-end-settled)
  # The README's screenshots, taken on this display into a scratch folder
  # and checked; docs/ is left as it is.
  start=$SECONDS
  if scripts/screenshots.sh --reuse --out "$work/shots" >"$work/shots.log" 2>&1; then
    echo "screenshots: taken and checked ($((SECONDS - start)) s)"
  else
    echo "FAILED: screenshots ($((SECONDS - start)) s)"
    cat "$work/shots.log"
    failed+=(screenshots)
  fi
else
  echo "end to end and screenshots: skipped (ardwyn.exe is not built)"
fi

if ((${#failed[@]})); then
  echo "wine-tests: failed: ${failed[*]}" >&2
  exit 1
fi
