#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (the fuzz preset: clang with
# ASan+UBSan) and runs each for SECONDS (default 60) on one core, as many
# targets at once as there are cores (FUZZ_JOBS overrides), starting from
# small seed corpora made by our own tools. Prints one line per target, in
# the list's order: executions, inputs that added coverage, crashes. The
# corpora grow under build/fuzz/corpus between runs; a crashing input is kept
# beside them. Exit status 1 when a target crashed. Without clang it says so
# and stops.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: the fuzz targets are not built"
  exit 0
fi

targets=(bmp_fuzz ini_fuzz scenario_fuzz board_fuzz read_text_fuzz template_search_fuzz
         screen_state_fuzz)
build=build/fuzz
mkdir -p "$build"
# The build's output is kept quiet unless it fails.
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}" ardwyn-cli; } \
  >"$build/build.log" 2>&1; then
  echo "the fuzz targets did not build:"
  grep -E -A3 'error|FAILED' "$build/build.log" | head -40
  exit 1
fi

# Seeds, remade on every run by our own tools.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{bmp,ini,scenario,board,pixels}
cli=$build/tools/ardwyn-cli/ardwyn-cli
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cli" render --screen panel --size 64,64 --out "$seeds/bmp/page.bmp" >/dev/null
for id in 157 171 209; do
  [[ -f resources/templates/$id.bmp ]] && cp "resources/templates/$id.bmp" "$seeds/bmp/"
done
"$cli" settings --ini "$scratch/Marvolen.ini" --save >/dev/null
cp "$scratch/Marvolen.ini" "$seeds/ini/"
printf '; notes\n[Mine]\nkey = "quoted value"\n' >"$seeds/ini/foreign.ini"
cp examples/board.txt "$seeds/board/"
{
  printf 'phase 2\ncolour 3\nbuttons yes,playagain\npanel colours,stepper\nscore 1234\n'
  printf 'marker 120,-40\ngreenbutton 1\n'
  for _ in $(seq 42); do printf '1 3\n'; done
} >"$seeds/scenario/scenario.txt"
cp "$seeds/bmp/page.bmp" "$seeds/pixels/"

seed_dir() {
  case "$1" in
    bmp_fuzz) echo bmp ;;
    ini_fuzz) echo ini ;;
    scenario_fuzz) echo scenario ;;
    board_fuzz) echo board ;;
    *) echo pixels ;;
  esac
}

# One target's run; its summary line goes to $build/corpus/TARGET.result,
# its exit status to TARGET.status.
run_target() {
  local target=$1 corpus=$build/corpus/$1 log=$build/corpus/$1.log
  mkdir -p "$corpus"
  # Some targets take up to a second an input under the sanitizers: a minute
  # on one input is a hang.
  local rc=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$build/corpus/$target-" \
    "$corpus" "$seeds/$(seed_dir "$target")" >"$log" 2>&1 || rc=$?
  local executions added crashes=0
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  added=$(grep -o 'stat::new_units_added: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  ((rc == 0)) || crashes=1
  {
    printf '%-22s executions %10s  new coverage %6s  crashes %s\n' "$target" "${executions:-?}" \
      "${added:-?}" "$crashes"
    if ((rc != 0)); then
      grep -m1 -E 'ERROR|SUMMARY|deadly signal|Test unit written' "$log" | sed 's/^/    /' || true
      echo "    full log: $log"
    fi
  } >"$build/corpus/$target.result"
  echo "$rc" >"$build/corpus/$target.status"
}

parallel=${FUZZ_JOBS:-$(nproc)}
mkdir -p "$build/corpus"
running=0
for target in "${targets[@]}"; do
  rm -f "$build/corpus/$target.result" "$build/corpus/$target.status"
  if ((running >= parallel)); then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait

status=0
for target in "${targets[@]}"; do
  if [ -f "$build/corpus/$target.result" ]; then
    cat "$build/corpus/$target.result"
  else
    echo "$target: no result"
  fi
  [ "$(cat "$build/corpus/$target.status" 2>/dev/null)" = 0 ] || status=1
done
exit $status
