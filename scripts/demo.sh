#!/usr/bin/env bash
# Sets up, builds, and runs the assistant's main job on the built-in simulated
# game: the main dialog on the headless framework finds the game in a
# simulated browser, and the scripted user presses AutoPlay; the assistant
# then plays a whole game by itself on virtual time (seconds of real time),
# every reading pass and click checked against the game's truth. It ends with
# the summary ("misreads: 0" and the other figures) and leaves PNG snapshots
# and report.html in ardwyn-sim-out/. Extra arguments go to ardwyn-sim.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the demo builds and runs with; scripts/test.sh installs the rest.
scripts/install-deps.sh demo
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target ardwyn-sim
build/release/ardwyn-sim --seed "${SEED:-1}" "$@"
