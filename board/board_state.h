#pragma once
// Module-level state of the board model and move engine, one instance per
// process. Two threads meet here: the user-interface thread (screen reading,
// the think entry, the click executor, the status panel) and at most one
// engine worker at a time. The hand-over rests on engineBusy: the UI thread
// writes workBoard only while it is clear and sets it before starting a
// worker; the worker publishes movePoints entry 0 and then clears it with
// release stores, so a UI thread that sees it clear (acquire) sees the move.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/point.h"
#include "board/strong_memory.h"
#include "board/territory.h"

namespace ardwyn {

// Values of gamePhase.
inline constexpr int kPhaseNone = 0;
inline constexpr int kPhaseDeploy = 1;
inline constexpr int kPhaseAttack = 2;
inline constexpr int kPhaseFortify = 3;

// Which chooser the worker runs: the standard rules of the move engine, or
// the strong chooser (board/strong_engine.h). Numbered as the setting stores it.
enum class EngineStrategy { Standard = 0, Strong = 1 };

// Where think calls BoardState::thinkProbe.
enum class ThinkStage { BusyRead, Answered };

struct BoardState {
    BoardState();
    // Joins a worker that is still finishing, so it never reads freed tables.
    ~BoardState();
    BoardState(const BoardState&) = delete;
    BoardState& operator=(const BoardState&) = delete;

    // User-interface thread only.
    TerritoryTable readBoard;
    TerritoryTable thinkBoard;
    std::string currentFlags;
    std::string lastThinkFlags;
    std::vector<Point> pendingClicks;
    // Seed for the next workers' generators instead of the calendar time, for
    // reproducible runs (ardwyn-cli think --seed). Set before a pass starts.
    std::optional<std::uint32_t> workerSeed;
    // The calendar time (seconds) a worker seeds from when no seed is fixed;
    // unset: the system's clock. A simulated desktop hands in its own.
    std::function<std::int64_t()> calendarClock;
    // The seed of the worker started last, fixed before it starts.
    std::uint32_t passSeed = 0;
    // The chooser later passes run, and the one of the worker started last
    // (fixed before it starts, like its seed).
    EngineStrategy strategy = EngineStrategy::Standard;
    EngineStrategy passStrategy = EngineStrategy::Standard;
    // The strong chooser's memory, written by the worker during its pass.
    StrongMemory strongMemory;
    // Called right after a worker was started. A harness on virtual time
    // waits for it here, so the move is ready before the clock moves on.
    std::function<void()> workerStarted;
    std::thread worker;  // the last worker started; joined before the next one

    // Written by the UI thread only while engineBusy is clear; read by the
    // worker while it is set.
    TerritoryTable workBoard;

    // Shared between the threads. A move point is packed into one word so it
    // is always read whole.
    std::array<std::atomic<std::uint64_t>, 2> movePoints;
    std::atomic<bool> engineBusy{false};
    std::atomic<bool> rethinkRequested{false};
    std::atomic<bool> optionsChanged{false};
    std::atomic<int> gamePhase{kPhaseNone};
    // The strong chooser's answer to a conquest by the attack it chose last:
    // the fewest armies move in (else the most). Published by the worker
    // before it clears engineBusy.
    std::atomic<bool> strongFewest{false};
    std::atomic<PlayerColour> ownColour{PlayerColour::None};

    // Seams for tests that pin down the hand-over; empty in the program. Set
    // them only while no worker runs. The worker calls workerGate before it
    // chooses, so a test can hold it busy; think calls thinkProbe after it
    // read engineBusy for its answer and once the answer is chosen.
    std::function<void()> workerGate;
    std::function<void(ThinkStage)> thinkProbe;
};

// The process-wide instance.
[[nodiscard]] BoardState& boardState();

// Waits for a worker that has been started and not yet joined (it finishes
// within microseconds). User-interface thread only.
void joinEngineWorker();

// Joins the worker and brings every value back to its start-up state (tests).
void resetBoardState();

// --- Tables and pending clicks (user-interface thread) ---
[[nodiscard]] TerritoryTable& readBoard();
[[nodiscard]] std::vector<Point>& pendingClicks();

// --- Move points: entry 0 the first click of the chosen move, entry 1 the
// second; Point::none() when unset. Indices other than 0 and 1 read as none
// and are ignored on write. ---
[[nodiscard]] Point movePoint(int index);
void setMovePoint(int index, Point point);
void resetMovePoints();

// --- Engine hand-over flags ---
[[nodiscard]] bool isEngineBusy();
// The click executor played a fortify move: the next think counts as changed.
void setRethinkRequested();
// The options dialog's OK: the next think counts as changed.
void setOptionsChanged();
// Fixes the seed of every later worker's generator (nullopt: calendar time).
void setWorkerSeed(std::optional<std::uint32_t> seed);
// Where later workers take their calendar time from (empty: the system's clock).
void setCalendarClock(std::function<std::int64_t()> clock);
// Called on the user-interface thread after every worker start (empty: nothing).
void setWorkerStartedHook(std::function<void()> hook);
// The chooser of later passes (user-interface thread).
void setEngineStrategy(EngineStrategy strategy);
[[nodiscard]] EngineStrategy engineStrategy();
// The seed the next worker starts with: the fixed seed, else the calendar time.
[[nodiscard]] std::uint32_t nextWorkerSeed();

// --- Phase and colour, written by screen reading while a worker may read them ---
[[nodiscard]] int gamePhase();
void setGamePhase(int phase);
[[nodiscard]] PlayerColour ownColour();
void setOwnColour(PlayerColour colour);

}  // namespace ardwyn
