#!/usr/bin/env bash
# Strength: the move engine's two strategies (standard and strong) against
# each opponent kind of the simulated site and against each other, 2 to 6
# players, paired seeds with the engine in every seat in turn, and a
# random-move player in the same seats as the floor. Runs in the fast mode
# (the engine's code on the rules engine) after checking that it chooses what
# the pixel pipeline chooses. Prints the Markdown table of the README.
#   scripts/strength.sh [SEEDS]      (default 40 seeds per kind and player count)
# Not part of the default test run; also ctest -C soak -L soak.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-${STRENGTH_SEEDS:-40}}
bin=${ARDWYN_STRENGTH:-build/release/ardwyn-strength}
if [ -z "${ARDWYN_STRENGTH:-}" ]; then
  scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target ardwyn-strength
fi
"$bin" --seeds "$seeds" --check 60 --strategy both \
  --opponents random,greedy,planner,expert,standard,strong
