#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check: formatting, the
# Windows cross-build with its tests under Wine, the threaded tests under
# ThreadSanitizer, all tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# a short run of every fuzz target, and all tests in the release build (whose
# summary closes the output). Each build makes only what its stage runs; the
# time of every stage is printed at the end, also when a stage fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

stage_names=()
stage_seconds=()
stage_name=
stage_start=$SECONDS
# Closes the running stage and, with a name, opens the next.
stage() {
  if [ -n "$stage_name" ]; then
    stage_names+=("$stage_name")
    stage_seconds+=($((SECONDS - stage_start)))
  fi
  stage_name=${1:-}
  stage_start=$SECONDS
  if [ -n "$stage_name" ]; then echo "== $stage_name"; fi
}
wine_pid=
print_stage_times() {
  local status=$?
  # A stage that failed leaves the Wine stage no reason to go on.
  if [ -n "$wine_pid" ]; then
    pkill -TERM -P "$wine_pid" 2>/dev/null || true
    kill "$wine_pid" 2>/dev/null || true
  fi
  stage
  echo "== Stage times"
  local i
  for i in "${!stage_names[@]}"; do
    printf '%6d s  %s\n' "${stage_seconds[$i]}" "${stage_names[$i]}"
  done
  printf '%6d s  total\n' "$SECONDS"
  return "$status"
}
trap print_stage_times EXIT

stage "Dependencies and formatting"
scripts/install-deps.sh
scripts/check-format.sh

stage "Windows cross-build (mingw-w64)"
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j "$jobs"

# The Wine stage mostly waits for the Windows programs' real-time play, so it
# runs beside the ThreadSanitizer stage, whose builds and tests take a lower
# priority: the end-to-end games keep their pace. Its output is printed, and
# its time recorded, when it has ended.
stage
wine_log=$(mktemp)
wine_start=$SECONDS
# The subshell notes when the stage ended, for its time below.
(
  status=0
  scripts/wine-tests.sh || status=$?
  echo "$SECONDS" >"$wine_log.end"
  exit "$status"
) >"$wine_log" 2>&1 &
wine_pid=$!
echo "== Windows programs under Wine: started beside the next stage"
wine_done() {
  local status=0
  wait "$wine_pid" || status=$?
  wine_pid=
  echo "== Windows programs under Wine (ran beside the ThreadSanitizer stage)"
  cat "$wine_log"
  stage_names+=("Windows programs under Wine (beside the ThreadSanitizer stage)")
  stage_seconds+=($(($(cat "$wine_log.end" 2>/dev/null || echo "$SECONDS") - wine_start)))
  rm -f "$wine_log" "$wine_log.end"
  return "$status"
}

stage "ThreadSanitizer: threaded tests"
cmake --preset tsan >/dev/null
# Only the test programs this stage runs.
nice -n 10 cmake --build --preset tsan -j "$jobs" --target ardwyn_board_tests ardwyn_app_tests
# The main job's fault and replay cases play whole games; under ThreadSanitizer
# they take minutes each and add no threading the near-end game lacks.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  nice -n 10 ctest --test-dir build/tsan -L 'board|app' -E 'FaultSurvived|MainJobTest.OneSeed' \
  --output-on-failure -j "$jobs"
stage
wine_done

stage "AddressSanitizer + UndefinedBehaviorSanitizer: all tests"
cmake --preset asan >/dev/null
# The test programs and the programs they run; the release stage builds the rest.
cmake --build --preset asan -j "$jobs" --target ardwyn_test_programs
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

stage "Fuzz targets: 12 seconds each"
scripts/fuzz.sh 12

stage "Release: all tests"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"
