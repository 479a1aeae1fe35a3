#!/usr/bin/env bash
# Sets up, builds, and runs the assistant's main job on the built-in simulated game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target ardwyn-cli
cli=build/release/tools/ardwyn-cli/ardwyn-cli
example=examples/board.txt
echo "== ardwyn-cli think on $example (attack phase, user plays red)"
"$cli" think --board "$example" --phase 2 --colour 2
