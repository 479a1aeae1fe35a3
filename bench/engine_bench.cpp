// The move engine on a mid-game board: one full choice per phase, the think
// entry answering from a finished pass, and a whole pass through a worker.

#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "board/board.h"

namespace ardwyn {
namespace {

// Four players spread over the map with 1 to 12 armies each, as a board looks
// a few rounds into a game; the user plays Blue.
TerritoryTable midGameBoard() {
    TerritoryTable board;
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
    for (int n = 1; n <= kTerritoryCount; ++n) {
        // Blue holds South America and Australia, so it has interior territories.
        const bool held = (n >= 10 && n <= 13) || n >= 39;
        const int owner = held ? 1 : 1 + next() % 4;
        const int armies = 1 + next() % 12;
        board.emplace_back(n, owner, armies, 200 + 17 * n, 150 + 9 * n);
    }
    return board;
}

void prepare(int phase) {
    resetBoardState();
    boardState().workBoard = midGameBoard();
    readBoard() = boardState().workBoard;
    setOwnColour(PlayerColour::Blue);
    setGamePhase(phase);
}

void chooseMoveIn(benchmark::State& state, int phase) {
    prepare(phase);
    Engine engine;
    Move move;
    for (auto _ : state) {
        move = engine.chooseMove();
        benchmark::DoNotOptimize(move);
    }
    // The board must offer a move in every phase, or the figure means little.
    state.counters["moveFound"] = move.first.isNone() ? 0 : 1;
    resetBoardState();
}

void BM_ChooseMoveDeploy(benchmark::State& state) {
    chooseMoveIn(state, kPhaseDeploy);
}
void BM_ChooseMoveAttack(benchmark::State& state) {
    chooseMoveIn(state, kPhaseAttack);
}
void BM_ChooseMoveFortify(benchmark::State& state) {
    chooseMoveIn(state, kPhaseFortify);
}
BENCHMARK(BM_ChooseMoveDeploy);
BENCHMARK(BM_ChooseMoveAttack);
BENCHMARK(BM_ChooseMoveFortify);

// The supervisor's 20 ms poll once a move is known: copy, compare, answer.
void BM_ThinkKnownMove(benchmark::State& state) {
    prepare(kPhaseAttack);
    Engine engine;
    const std::string flags(26, '.');
    (void)engine.think(flags);
    while (isEngineBusy()) std::this_thread::yield();
    for (auto _ : state) benchmark::DoNotOptimize(engine.think(flags));
    resetBoardState();
}
BENCHMARK(BM_ThinkKnownMove);

// A changed screen: start a worker, wait for it, collect the move.
void BM_ThinkRoundTrip(benchmark::State& state) {
    prepare(kPhaseAttack);
    Engine engine;
    const std::string flags(26, '.');
    for (auto _ : state) {
        setRethinkRequested();
        (void)engine.think(flags);
        while (isEngineBusy()) std::this_thread::yield();
        benchmark::DoNotOptimize(engine.think(flags));
    }
    resetBoardState();
}
BENCHMARK(BM_ThinkRoundTrip)->UseRealTime();

}  // namespace
}  // namespace ardwyn
