#!/usr/bin/env bash
# Runs the Windows programs of the mingw build under Wine on a virtual
# display of its own: every cross-built test program, then (when the
# assistant is built) the end-to-end run against the browser stand-in.
# It starts its own Xvfb and its own Wine prefix in a temporary folder and
# stops exactly those on the way out, also on failure.
#   ARDWYN_WINE_DISPLAY   display number to use (default: the first free of 80..89)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/mingw
list=$build/wine-tests.txt
[ -f "$list" ] || { echo "wine-tests: $list missing: build the mingw preset first" >&2; exit 1; }

display=${ARDWYN_WINE_DISPLAY:-}
if [ -z "$display" ]; then
  for n in 80 81 82 83 84 85 86 87 88 89; do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
fi
[ -n "$display" ] || { echo "wine-tests: no free display in 80..89" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  # Our Wine prefix's server only, then our own display.
  if [ -d "$work/prefix" ]; then WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done

export DISPLAY=":$display" WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start=$SECONDS
wineboot -i >/dev/null 2>&1
wineserver -w
echo "wine prefix ready in $((SECONDS - start)) s on display :$display"

failed=()
while IFS= read -r exe; do
  [ -n "$exe" ] || continue
  name=$(basename "$exe" .exe)
  start=$SECONDS
  if timeout 600 wine "$exe" --gtest_brief=1 >"$work/$name.log" 2>&1; then
    echo "passed: $name ($((SECONDS - start)) s)"
  else
    echo "FAILED: $name ($((SECONDS - start)) s)"
    cat "$work/$name.log"
    failed+=("$name")
  fi
done <"$list"

if ((${#failed[@]})); then
  echo "wine-tests: failed: ${failed[*]}" >&2
  exit 1
fi
