#pragma once
// The move engine: turns the latest element flags and board into the next
// thing to click. The think entry answers at once on the user-interface
// thread; choosing a territory move runs on a worker thread.

#include <vector>

#include "base/point.h"
#include "board/board_state.h"
#include "board/element_flags.h"

namespace ardwyn {

// Action code: click movePoints entry 0, then entry 1 (each only if it is a point).
inline constexpr int MOVE_CODE = 25;

// A territory move: its first click and, for attack and fortify, its second;
// Point::none() where there is none.
struct Move {
    Point first = Point::none();
    Point second = Point::none();
    friend bool operator==(const Move&, const Move&) = default;
};

// Chooses the move on `board` for `phase` (kPhaseDeploy, kPhaseAttack,
// kPhaseFortify) and the user's `colour`. Pure but for fortify's draws from
// the calling thread's generator; no move without a colour or a phase.
[[nodiscard]] Move chooseMove(const TerritoryTable& board, PlayerColour colour, int phase);
// The same with the chooser of `strategy`; the strong one keeps `memory`
// (none: an empty one).
[[nodiscard]] Move chooseMove(const TerritoryTable& board, PlayerColour colour, int phase,
                              EngineStrategy strategy, StrongMemory* memory = nullptr);

class Engine {
  public:
    Engine();
    // Waits for a worker still finishing, which would otherwise outlive us.
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // User-interface thread. Elements PlayButton..kLastDemandingElement are
    // answered first, then pending clicks, then the worker's move, then the
    // phase buttons. Returns at most one action code: 0..20 an element to
    // click, MOVE_CODE, or nothing.
    std::vector<int> think(const ElementFlags& flags);

    // Worker thread. The move on workBoard for gamePhase and ownColour, by
    // the strategy fixed when the pass started.
    [[nodiscard]] Move chooseMove() const;
};

// The worker's procedure: seeds its generator, chooses, publishes the move
// (entry 1, then entry 0) and clears engineBusy as its last act. Returns 0.
int thinkThread(Engine* engine);

}  // namespace ardwyn
