#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check: formatting, the
# Windows cross-build with its tests under Wine, the threaded tests under
# ThreadSanitizer, all tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# a short run of every fuzz target, and all tests in the release build (whose
# summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/check-format.sh

echo "== Windows cross-build (mingw-w64)"
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j "$jobs"

echo "== Windows programs under Wine"
scripts/wine-tests.sh

echo "== ThreadSanitizer: threaded tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
# The main job's fault and replay cases play whole games; under ThreadSanitizer
# they take minutes each and add no threading the near-end game lacks.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir build/tsan -L 'board|app' -E 'FaultSurvived|MainJobTest.OneSeed' \
  --output-on-failure -j "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer: all tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== Fuzz targets: 12 seconds each"
scripts/fuzz.sh 12

echo "== Release: all tests"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"
