#!/usr/bin/env bash
# Sets up, builds, and runs the assistant's main job on the built-in simulated
# game: the main dialog on the headless framework finds the game in a
# simulated browser, and the scripted user presses AutoPlay; the assistant
# then plays by itself for ten minutes of virtual time (a few seconds of real
# time), printing its status line, the game's progress and its statistics.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target ardwyn-sim
build/release/ardwyn-sim --autoplay --minutes "${MINUTES:-10}" --seed "${SEED:-1}" "$@"
