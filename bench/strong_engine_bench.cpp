// The strong chooser's time per choice on positions of real games: every
// position where a seat of a seeded four- or six-player game of the site's
// players had a board move to make, each choice timed on its own. The
// figures are the median and the 99th percentile of single choices (the
// battle-odds table is built once, by the games that make the positions).

#ifdef ARDWYN_HAVE_SIM

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/board.h"
#include "board/strong_engine.h"
#include "sim/rules/engine_phase.h"
#include "sim/rules/opponents.h"

namespace ardwyn {
namespace {

namespace rules = sim::rules;

struct Position {
    TerritoryTable board;
    PlayerColour colour = PlayerColour::None;
    int phase = kPhaseNone;
};

std::vector<Position> gamePositions() {
    std::vector<Position> positions;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        rules::GameConfig config;
        const int players = seed % 2 == 0 ? 6 : 4;
        for (int i = 0; i < players; ++i) config.colours.push_back(i < 5 ? i + 1 : 0);
        config.seed = seed;
        rules::Game game(config);
        rules::Dice decisions(seed + 7);
        for (int step = 0; !game.over() && step < 20000; ++step) {
            const int phase = rules::enginePhaseOf(game.stage());
            if (phase != kPhaseNone && step % 3 == 0) {
                Position p;
                for (int n = 1; n <= kTerritoryCount; ++n) {
                    const rules::TerritoryState& t = game.territory(n);
                    p.board.emplace_back(n, game.colourOf(t.owner), t.armies, 100 + n, 200 + n);
                }
                p.colour = static_cast<PlayerColour>(game.colourOf(game.current()));
                p.phase = phase;
                positions.push_back(std::move(p));
            }
            (void)rules::playMove(game, rules::OpponentKind::Expert, decisions);
        }
    }
    return positions;
}

void BM_StrongChoicePerPosition(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<Position> positions = gamePositions();
    std::vector<double> times;
    times.reserve(positions.size());
    for (auto _ : state) {
        times.clear();
        for (const Position& p : positions) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(chooseStrongMove(p.board, p.colour, p.phase));
            times.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["positions"] = static_cast<double>(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["max_us"] = times.back();
}
BENCHMARK(BM_StrongChoicePerPosition)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ardwyn

#endif  // ARDWYN_HAVE_SIM
