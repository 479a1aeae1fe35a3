#pragma once
// Boards for the engine tests: every territory gets a fill owner and army
// count, a few get their own, and each territory's click point encodes its
// number so a chosen point names the territory.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "board/board.h"

namespace ardwyn::testing {

// The two colours most board tests set against each other.
inline constexpr PlayerColour B = PlayerColour::Blue;
inline constexpr PlayerColour R = PlayerColour::Red;

struct Placement {
    int territory;
    PlayerColour owner;
    int armies;
};

inline Point pointOf(int territory) {
    if (territory == 0) return Point::none();
    return {100 + territory, 200 + territory};
}

inline TerritoryTable makeBoard(PlayerColour fill, int fillArmies,
                                const std::vector<Placement>& placements, int size = 42) {
    TerritoryTable board;
    for (int n = 1; n <= size; ++n) {
        const Point p = pointOf(n);
        board.emplace_back(n, static_cast<int>(fill), fillArmies, p.x, p.y);
    }
    for (const Placement& pl : placements) {
        if (pl.territory < 1 || pl.territory > size) continue;
        mainType& t = board[static_cast<std::size_t>(pl.territory - 1)];
        t.owner = static_cast<int>(pl.owner);
        t.armies = pl.armies;
    }
    return board;
}

// Polls the hand-over flag the way the supervisor does; a generous timeout
// only guards against a hung worker, it does not measure speed.
inline bool waitForIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (isEngineBusy()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Holds every engine worker at its gate, busy, until release() or finish();
// the destructor lets them go, so a failing test never leaves one stuck.
class WorkerHold {
  public:
    WorkerHold() {
        boardState().workerGate = [this] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (held_.load() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
    }
    ~WorkerHold() {
        finish();
        boardState().workerGate = nullptr;
    }
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;

    void hold() { held_.store(true); }
    void release() { held_.store(false); }
    // Lets the held worker publish its move and waits until it has.
    void finish() {
        release();
        joinEngineWorker();
    }

  private:
    std::atomic<bool> held_{true};
};

// One think that may start a pass, the wait for it, and the answer after it.
inline std::vector<int> thinkAndWait(Engine& engine, const std::string& flags) {
    const std::vector<int> first = engine.think(flags);
    EXPECT_TRUE(waitForIdle());
    return engine.think(flags);
}

inline std::string flagsWith(std::initializer_list<int> indices, std::size_t length = 26) {
    std::string flags(length, '.');
    for (int i : indices) flags[static_cast<std::size_t>(i)] = 'X';
    return flags;
}

class BoardStateTest : public ::testing::Test {
  protected:
    void SetUp() override { resetBoardState(); }
    void TearDown() override { resetBoardState(); }
};

}  // namespace ardwyn::testing
