#pragma once
// The move engine: turns the latest element flags and board into the next
// thing to click. The think entry answers at once on the user-interface
// thread; choosing a territory move runs on a worker thread.

#include <string>
#include <vector>

#include "board/board_state.h"
#include "imaging/point.h"

namespace ardwyn {

// Action code: click movePoints entry 0, then entry 1 (each only if it is a point).
inline constexpr int MOVE_CODE = 25;

// Screen elements 0..18 demand a click whenever they show; 19 and 20 are the
// phase-ending buttons, clicked only when no board move is available.
inline constexpr int kLastDemandingElement = 18;
inline constexpr int kAttackPhaseButtonCode = 19;
inline constexpr int kFortifyPhaseButtonCode = 20;

class Engine {
  public:
    Engine();
    // Waits for a worker still finishing, which would otherwise outlive us.
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // User-interface thread. `flags` holds one 'X' or '.' per screen element
    // (26 expected; a shorter string reads as '.' beyond its end). Returns at
    // most one action code: 0..20 an element to click, MOVE_CODE, or nothing.
    std::vector<int> think(std::string flags);

    // Worker thread. Chooses a move on workBoard for gamePhase and ownColour;
    // returns its first click or Point::none(), and may set movePoints entry 1.
    Point chooseMove();
};

// The worker's procedure: seeds its generator, chooses, publishes entry 0 and
// clears engineBusy as its last act. Returns 0.
int thinkThread(Engine* engine);

}  // namespace ardwyn
