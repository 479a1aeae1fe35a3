#!/usr/bin/env bash
# Soak: whole games through the full pixel pipeline across seeds, 2 to 6
# players, every opponent kind, realism on, random desktop faults. Prints one
# line per game and the totals; exits non-zero when any game had a misread,
# a misdirected click or a stall. Not part of the default test run:
#   scripts/soak.sh [GAMES]          (default 50; SOAK_FIRST_SEED moves the seeds)
# or through CTest: ctest --test-dir build/release -C soak -L soak
# The seed sets the player count and opponent kind, so two runs over halves
# of the seeds (run side by side) cover what one whole run does.
# The play speed is 4 (SOAK_SPEED): the realistic page flashes a battle's
# labels for 450 ms and shows the result up to 600 ms later, and at speeds 1
# to 3 (a pass every 0.4 to 1 s) the assistant reads the flash as counts of
# 0 and often ends its attacks early; games against random players then run
# on to the time limit. A game still running after its virtual time is a
# stall: 120 minutes, or 360 for six players (SOAK_GAME_MINUTES sets one
# limit for all). Six players trade many card sets between them, each worth
# 5 armies more than the one before, so a long six-player game ends with
# thousands of armies, each placed with a click of its own and fought two at
# a time, and can take three and a half virtual hours; a game that stops
# moving is still a stall after 5 minutes. SOAK_STRATEGY (standard, the default, or strong) chooses the
# assistant's move engine; the totals count the games won.
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-${SOAK_GAMES:-50}}
first=${SOAK_FIRST_SEED:-1000}
speed=${SOAK_SPEED:-4}
strategy=${SOAK_STRATEGY:-standard}
sim=${ARDWYN_SIM:-build/release/ardwyn-sim}
if [ -z "${ARDWYN_SIM:-}" ]; then
  scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target ardwyn-sim
fi
out=${SOAK_OUT:-build/soak}
mkdir -p "$out"
kinds=(random greedy planner)
figure() { sed -n "s/^$1: \([0-9.]*\).*/\1/p" "$2" | head -1; }

total_misreads=0 total_misdirected=0 total_stalls=0 total_won=0 failed=0 played=0 real=0
printf '%-6s %-7s %-9s %5s %6s %8s %11s %6s %4s %8s\n' seed players opponents turns clicks misreads misdirected stalls won real_s
for ((i = 0; i < games; i++)); do
  seed=$((first + i))
  players=$((2 + seed % 5))
  kind=${kinds[$((seed % 3))]}
  game_minutes=${SOAK_GAME_MINUTES:-$((players == 6 ? 360 : 120))}
  log="$out/game-$seed.txt"
  status=0
  "$sim" --games 1 --seed "$seed" --players "$players" --opponents "$kind" --realism on \
    --speed "$speed" --game-minutes "$game_minutes" --faults random --strategy "$strategy" --quiet --out "$out/game-$seed" >"$log" 2>&1 || status=$?
  m=$(figure misreads "$log"); d=$(figure "misdirected clicks" "$log"); s=$(figure stalls "$log")
  t=$(figure turns "$log"); c=$(figure clicks "$log"); r=$(figure "real time" "$log")
  w=$(figure won "$log")
  printf '%-6s %-7s %-9s %5s %6s %8s %11s %6s %4s %8s\n' "$seed" "$players" "$kind" "${t:--}" \
    "${c:--}" "${m:--}" "${d:--}" "${s:--}" "${w:--}" "${r:--}"
  total_misreads=$((total_misreads + ${m:-0}))
  total_misdirected=$((total_misdirected + ${d:-0}))
  total_stalls=$((total_stalls + ${s:-0}))
  total_won=$((total_won + ${w:-0}))
  real=$(awk -v a="$real" -v b="${r:-0}" 'BEGIN { print a + b }')
  played=$((played + 1))
  [ "$status" -eq 0 ] || failed=$((failed + 1))
done
echo "strategy: $strategy, games: $played, won: $total_won, failed: $failed, misreads: $total_misreads," \
  "misdirected clicks: $total_misdirected, stalls: $total_stalls," \
  "real time per game: $(awk -v a="$real" -v n="$played" 'BEGIN { printf "%.1f", a / n }') s"
[ "$failed" -eq 0 ]
