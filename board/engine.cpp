#include "board/engine.h"

#include <cstdint>
#include <system_error>
#include <thread>

#include "base/random.h"
#include "board/strong_engine.h"

namespace ardwyn {

namespace {

// Army differences are taken in 64 bits: counts come from screen reading and
// their difference must not overflow whatever was read.
std::int64_t difference(const mainType& a, const mainType& b) {
    return std::int64_t{a.armies} - std::int64_t{b.armies};
}

// Deploy: the own territory facing the weakest enemy relative to itself. Among
// equal differences a later one wins only with more armies than every
// candidate taken so far (the army maximum is never reset).
Point chooseDeploy(const TerritoryTable& board, std::int32_t own) {
    Point result = Point::none();
    std::int64_t bestDifference = -1000;
    std::int32_t bestArmies = 1;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const mainType* T = territoryAt(board, t);
        if (T == nullptr || T->owner != own) continue;
        for (int e : neighbourRow(t)) {
            const mainType* E = territoryAt(board, e);
            if (E == nullptr || E->owner == own) continue;
            const std::int64_t d = difference(*T, *E);
            if (d > bestDifference) {
                result = T->clickPoint();
                bestDifference = d;
                if (T->armies > bestArmies) bestArmies = T->armies;
            } else if (d == bestDifference && T->armies > bestArmies) {
                bestArmies = T->armies;
                result = T->clickPoint();
            }
        }
    }
    return result;
}

// Attack: pairs with at least three more armies than the target; the target
// bordering most of the user's territories wins, a later pair with an equal
// count replaces the earlier one but aims at the attacker's strongest
// admissible target met so far.
Move chooseAttack(const TerritoryTable& board, PlayerColour colour) {
    const auto own = static_cast<std::int32_t>(colour);
    Move result;
    int bestCount = 0;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const mainType* T = territoryAt(board, t);
        if (T == nullptr || T->owner != own) continue;
        Point candidate = Point::none();
        std::int64_t bestDifference = 2;
        for (int e : neighbourRow(t)) {
            const mainType* E = territoryAt(board, e);
            if (E == nullptr || E->owner == own) continue;
            const std::int64_t d = difference(*T, *E);
            if (d <= 2) continue;
            if (d > bestDifference) {
                bestDifference = d;
                candidate = E->clickPoint();
            }
            const int k = countOwnNeighbours(board, e, colour);
            if (k > bestCount) {
                bestCount = k;
                result = Move{T->clickPoint(), E->clickPoint()};
            } else if (k == bestCount) {
                result = Move{T->clickPoint(), candidate};
            }
        }
    }
    return result;
}

// Fortify: from the interior territory holding most armies (at least 2, the
// lowest-numbered of equals) to a frontier territory: the first met, then
// each further enemy border re-picks with 11 chances in 100.
Move chooseFortify(const TerritoryTable& board, std::int32_t own) {
    Move result;
    std::int32_t bestArmies = 1;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const mainType* T = territoryAt(board, t);
        if (T == nullptr || T->owner != own) continue;
        int enemies = 0;
        for (int e : neighbourRow(t)) {
            const mainType* E = territoryAt(board, e);
            if (E == nullptr || E->owner == own) continue;
            ++enemies;
            if (result.second.isNone()) {
                result.second = T->clickPoint();
            } else if (nextRandom() % 100 <= 10) {
                result.second = T->clickPoint();
            }
        }
        if (enemies == 0 && T->armies > bestArmies) {
            bestArmies = T->armies;
            result.first = T->clickPoint();
        }
    }
    return result;
}

// The Strong chooser decides with its attack how many armies follow a
// conquest: the most, so the stack goes on with the attack, or the fewest,
// so the source keeps its armies. Of the conquest panel's stepper it takes
// the upper button for the most; the lowest flagged element is the fewest.
int strongPanelAnswer(const ElementFlags& flags, int lowest, bool fewest) {
    const bool stepper = lowest >= LowerTanEdge && lowest <= LowerTanButton;
    return stepper && !fewest && flags.seen(UpperTanButton) ? static_cast<int>(UpperTanButton)
                                                            : lowest;
}

// Of the conquest panel's markers, the right-most (the most armies) or the
// left-most (the fewest).
Point strongMarker(const std::vector<Point>& markers, bool fewest) {
    Point best = markers.front();
    for (const Point p : markers) {
        if (fewest ? p.x < best.x : p.x > best.x) best = p;
    }
    return best;
}

// The answer once no element demands a click: the worker's move, nothing
// while it still works, else the phase button that shows.
std::vector<int> answerAfterPass(const ElementFlags& flags, Point first, bool busy) {
    if (first.x > -1 && first.y > -1) return {MOVE_CODE};
    if (busy) return {};
    if (flags.seen(AttackPhaseButton)) return {AttackPhaseButton};
    if (flags.seen(FortifyPhaseButton)) return {FortifyPhaseButton};
    return {};
}

}  // namespace

Engine::Engine() {
    resetMovePoints();
}

Engine::~Engine() {
    joinEngineWorker();
}

std::vector<int> Engine::think(const ElementFlags& flags) {
    BoardState& s = boardState();

    // Only the UI thread sets engineBusy, so a pass seen idle here stays idle
    // for the rest of this call, and the work board copied now is the one a
    // pass started below reads.
    const bool idle = !isEngineBusy();
    if (idle) {
        copyBoard(s.readBoard, s.workBoard);
        s.currentFlags = flags.text();
    }

    // All four checks run, so both request flags are consumed on every call.
    const bool rethink = s.rethinkRequested.exchange(false);
    const bool flagsChanged = s.lastThinkFlags != s.currentFlags;
    const bool boardChanged = boardsDiffer(s.workBoard, s.thinkBoard);
    const bool options = s.optionsChanged.exchange(false);
    const bool changed = rethink || flagsChanged || boardChanged || options;

    const bool strong = s.strategy == EngineStrategy::Strong;
    const bool fewest = s.strongFewest.load(std::memory_order_relaxed);
    for (int i = PlayButton; i <= kLastDemandingElement; ++i) {
        if (flags.seen(i)) {
            s.lastThinkFlags.clear();
            resetMovePoints();
            return {strong ? strongPanelAnswer(flags, i, fewest) : i};
        }
    }

    if (!s.pendingClicks.empty()) {
        setMovePoint(0, strong ? strongMarker(s.pendingClicks, fewest) : s.pendingClicks.front());
        return {MOVE_CODE};
    }

    if (idle && changed) {
        s.lastThinkFlags = s.currentFlags;
        copyBoard(s.workBoard, s.thinkBoard);
        resetMovePoints();
        // The previous worker has cleared engineBusy; it is at most returning.
        joinEngineWorker();
        // Taken here, on the clock's own thread; the thread's start hands it over.
        s.passSeed = nextWorkerSeed();
        s.passStrategy = s.strategy;
        s.engineBusy.store(true, std::memory_order_release);
        try {
            s.worker = std::thread(thinkThread, this);
            if (s.workerStarted) s.workerStarted();
        } catch (const std::system_error&) {
            s.engineBusy.store(false, std::memory_order_release);
        }
    }

    // engineBusy first: the worker publishes its move before it clears the
    // flag, so a worker seen idle here has its move visible below. Read the
    // other way round, a worker finishing between the two reads would leave
    // a fresh move unseen and the phase button answered instead.
    const bool busy = isEngineBusy();
    if (s.thinkProbe) s.thinkProbe(ThinkStage::BusyRead);
    const Point first = movePoint(0);
    const std::vector<int> answer = answerAfterPass(flags, first, busy);
    if (s.thinkProbe) s.thinkProbe(ThinkStage::Answered);
    return answer;
}

Move chooseMove(const TerritoryTable& board, PlayerColour colour, int phase) {
    if (board.empty() || colour == PlayerColour::None) return {};
    const auto own = static_cast<std::int32_t>(colour);
    switch (phase) {
        case kPhaseDeploy:
            return Move{chooseDeploy(board, own), Point::none()};
        case kPhaseAttack:
            return chooseAttack(board, colour);
        case kPhaseFortify:
            return chooseFortify(board, own);
        default:
            return {};
    }
}

Move chooseMove(const TerritoryTable& board, PlayerColour colour, int phase,
                EngineStrategy strategy, StrongMemory* memory) {
    if (strategy == EngineStrategy::Strong) {
        StrongMemory fresh;
        return chooseStrongMove(board, colour, phase, memory != nullptr ? *memory : fresh);
    }
    return chooseMove(board, colour, phase);
}

Move Engine::chooseMove() const {
    // Read once: screen reading may rewrite them while this pass runs.
    // The strong chooser's memory is the worker's alone while it runs.
    BoardState& s = boardState();
    return ardwyn::chooseMove(s.workBoard, ownColour(), gamePhase(), s.passStrategy,
                              &s.strongMemory);
}

int thinkThread(Engine* engine) {
    BoardState& s = boardState();
    // Fixed on the clock's thread before the worker started.
    seedRandom(s.passSeed);
    if (s.workerGate) s.workerGate();
    const Move move = engine != nullptr ? engine->chooseMove() : Move{};
    // Published once: entry 1 before entry 0, both before engineBusy clears.
    s.strongFewest.store(s.strongMemory.fewestOnConquest, std::memory_order_relaxed);
    setMovePoint(1, move.second);
    setMovePoint(0, move.first);
    s.engineBusy.store(false, std::memory_order_release);
    return 0;
}

}  // namespace ardwyn
