#include "board/board_state.h"

#include <ctime>

namespace ardwyn {

namespace {

constexpr std::uint64_t pack(Point p) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.y)) << 32);
}

constexpr Point unpack(std::uint64_t v) {
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(v)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(v >> 32))};
}

static_assert(unpack(pack({-1, -1})) == Point::none());
static_assert(unpack(pack({123, -456})) == Point{123, -456});

constexpr std::uint64_t kNoPoint = pack(Point::none());

}  // namespace

BoardState::BoardState() {
    for (auto& p : movePoints) p.store(kNoPoint, std::memory_order_relaxed);
}

BoardState::~BoardState() {
    if (worker.joinable()) worker.join();
}

BoardState& boardState() {
    static BoardState state;
    return state;
}

void joinEngineWorker() {
    BoardState& s = boardState();
    if (s.worker.joinable()) s.worker.join();
}

void resetBoardState() {
    joinEngineWorker();
    BoardState& s = boardState();
    s.readBoard.clear();
    s.thinkBoard.clear();
    s.workBoard.clear();
    s.currentFlags.clear();
    s.lastThinkFlags.clear();
    s.pendingClicks.clear();
    s.workerSeed.reset();
    s.calendarClock = {};
    s.passSeed = 0;
    s.strategy = EngineStrategy::Standard;
    s.strongMemory = {};
    s.passStrategy = EngineStrategy::Standard;
    s.workerStarted = {};
    resetMovePoints();
    s.engineBusy.store(false, std::memory_order_release);
    s.strongFewest.store(false);
    s.rethinkRequested.store(false);
    s.optionsChanged.store(false);
    s.gamePhase.store(kPhaseNone);
    s.ownColour.store(PlayerColour::None);
    s.workerGate = nullptr;
    s.thinkProbe = nullptr;
}

TerritoryTable& readBoard() {
    return boardState().readBoard;
}

std::vector<Point>& pendingClicks() {
    return boardState().pendingClicks;
}

Point movePoint(int index) {
    if (index < 0 || index > 1) return Point::none();
    return unpack(
        boardState().movePoints[static_cast<std::size_t>(index)].load(std::memory_order_acquire));
}

void setMovePoint(int index, Point point) {
    if (index < 0 || index > 1) return;
    boardState().movePoints[static_cast<std::size_t>(index)].store(pack(point),
                                                                   std::memory_order_release);
}

void resetMovePoints() {
    setMovePoint(0, Point::none());
    setMovePoint(1, Point::none());
}

bool isEngineBusy() {
    return boardState().engineBusy.load(std::memory_order_acquire);
}

void setRethinkRequested() {
    boardState().rethinkRequested.store(true);
}

void setOptionsChanged() {
    boardState().optionsChanged.store(true);
}

void setCalendarClock(std::function<std::int64_t()> clock) {
    boardState().calendarClock = std::move(clock);
}

void setWorkerStartedHook(std::function<void()> hook) {
    boardState().workerStarted = std::move(hook);
}

void setEngineStrategy(EngineStrategy strategy) {
    boardState().strategy = strategy;
}

EngineStrategy engineStrategy() {
    return boardState().strategy;
}

std::uint32_t nextWorkerSeed() {
    const BoardState& s = boardState();
    if (s.workerSeed) return *s.workerSeed;
    const std::int64_t now = s.calendarClock ? s.calendarClock() : std::time(nullptr);
    return static_cast<std::uint32_t>(now);
}

int gamePhase() {
    return boardState().gamePhase.load(std::memory_order_relaxed);
}

void setGamePhase(int phase) {
    boardState().gamePhase.store(phase, std::memory_order_relaxed);
}

PlayerColour ownColour() {
    return boardState().ownColour.load(std::memory_order_relaxed);
}

void setOwnColour(PlayerColour colour) {
    boardState().ownColour.store(colour, std::memory_order_relaxed);
}

}  // namespace ardwyn

namespace ardwyn {
void setWorkerSeed(std::optional<std::uint32_t> seed) {
    boardState().workerSeed = seed;
}
}  // namespace ardwyn
