// The think entry and its worker: hand-over, re-think triggers, answers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board_fixture.h"

namespace ardwyn {
namespace {

using testing::B;
using testing::flagsWith;
using testing::makeBoard;
using testing::pointOf;
using testing::R;
using testing::thinkAndWait;
using testing::waitForIdle;
using Codes = std::vector<int>;

class Think : public testing::BoardStateTest {
  protected:
    // Blue's 12 (5 armies) can attack Red's 13 (2 armies); nothing else can.
    void setUpAttack() {
        readBoard() = makeBoard(R, 9, {{13, R, 2}, {12, B, 5}});
        setOwnColour(B);
        setGamePhase(kPhaseAttack);
    }
    Engine engine;
};

TEST_F(Think, WithoutAMoveAnswersThePhaseButtons) {
    struct Case {
        const char* name;
        std::string flags;
        Codes codes;
    };
    const Case cases[] = {
        {"nothing flagged", flagsWith({}), {}},
        {"attack phase button", flagsWith({19}), {19}},
        {"fortify phase button", flagsWith({20}), {20}},
        {"both: attack first", flagsWith({19, 20}), {19}},
        {"elements past 20 are no codes", flagsWith({21, 22, 23, 24, 25}), {}},
        {"empty flags", "", {}},
        {"flags ending at 19", flagsWith({19}, 20), {19}},
        {"flags ending before 19", std::string(19, '.'), {}},
    };
    // Phase none on a full board, and an attack phase on an empty board.
    for (bool emptyBoard : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (emptyBoard ? ", empty board" : ", phase none"));
            resetBoardState();
            if (!emptyBoard) readBoard() = makeBoard(R, 9, {{13, R, 2}, {12, B, 5}});
            setOwnColour(B);
            setGamePhase(emptyBoard ? kPhaseAttack : kPhaseNone);
            EXPECT_EQ(thinkAndWait(engine, c.flags), c.codes);
            EXPECT_EQ(movePoint(0), Point::none());
        }
    }
}

TEST_F(Think, AttackMoveIsPlayedAsMoveCode) {
    setUpAttack();
    EXPECT_EQ(thinkAndWait(engine, flagsWith({19})), Codes{MOVE_CODE});
    EXPECT_EQ(movePoint(0), pointOf(12));
    EXPECT_EQ(movePoint(1), pointOf(13));
}

TEST_F(Think, DifferenceOfTwoLeavesTheAttackButton) {
    readBoard() = makeBoard(R, 9, {{13, R, 2}, {12, B, 4}});
    setOwnColour(B);
    setGamePhase(kPhaseAttack);
    EXPECT_EQ(thinkAndWait(engine, flagsWith({19})), Codes{19});
}

TEST_F(Think, DeployAndFortifyThroughTheWorker) {
    readBoard() = makeBoard(B, 1, {{2, R, 3}, {5, B, 10}});
    setOwnColour(B);
    setGamePhase(kPhaseDeploy);
    EXPECT_EQ(thinkAndWait(engine, flagsWith({})), Codes{MOVE_CODE});
    EXPECT_EQ(movePoint(0), pointOf(5));
    EXPECT_EQ(movePoint(1), Point::none());

    // The destination depends on the worker's time-seeded draws; it is one of
    // the frontier territories 1, 3, 4, 5, 6.
    readBoard() =
        makeBoard(R, 9, {{1, B, 1}, {2, B, 4}, {3, B, 1}, {4, B, 1}, {5, B, 1}, {6, B, 1}});
    setGamePhase(kPhaseFortify);
    EXPECT_EQ(thinkAndWait(engine, flagsWith({20})), Codes{MOVE_CODE});
    EXPECT_EQ(movePoint(0), pointOf(2));
    const Point to = movePoint(1);
    EXPECT_TRUE(to == pointOf(1) || to == pointOf(3) || to == pointOf(4) || to == pointOf(5) ||
                to == pointOf(6))
        << to.x << "," << to.y;
}

TEST_F(Think, StrategyChoosesTheWorkersChooser) {
    // Blue holds Australia, whose way in (39) faces 9 armies: the strong
    // chooser guards it, the standard one deploys on the largest difference.
    readBoard() =
        makeBoard(R, 1, {{33, R, 9}, {39, B, 2}, {40, B, 1}, {41, B, 1}, {42, B, 1}, {5, B, 4}});
    setOwnColour(B);
    setGamePhase(kPhaseDeploy);
    struct Case {
        EngineStrategy strategy;
        int deployOn;
    };
    for (const Case& c : {Case{EngineStrategy::Strong, 39}, Case{EngineStrategy::Standard, 5}}) {
        setEngineStrategy(c.strategy);
        setOptionsChanged();
        EXPECT_EQ(thinkAndWait(engine, flagsWith({})), Codes{MOVE_CODE});
        EXPECT_EQ(movePoint(0), pointOf(c.deployOn));
        EXPECT_EQ(movePoint(1), Point::none());
    }
}

TEST_F(Think, LowestFlaggedElementWinsAndResetsThePoints) {
    setUpAttack();
    ASSERT_EQ(thinkAndWait(engine, flagsWith({})), Codes{MOVE_CODE});
    EXPECT_EQ(engine.think(flagsWith({7, 4, 19})), Codes{4});
    EXPECT_EQ(movePoint(0), Point::none());
    EXPECT_EQ(movePoint(1), Point::none());
    EXPECT_TRUE(boardState().lastThinkFlags.empty());
    EXPECT_FALSE(isEngineBusy());

    // The cleared flags make the next call start a pass that finds the move again.
    EXPECT_EQ(thinkAndWait(engine, flagsWith({})), Codes{MOVE_CODE});
    EXPECT_EQ(movePoint(0), pointOf(12));

    // Element 18 is the last that demands a click; 0 is the first.
    EXPECT_EQ(engine.think(flagsWith({18, 19})), Codes{18});
    EXPECT_EQ(engine.think(flagsWith({0})), Codes{0});
}

TEST_F(Think, FlaggedElementResetsThePointsEvenWhileBusy) {
    setUpAttack();
    BoardState& s = boardState();
    // Hold the engine busy without a worker so the state cannot move underneath.
    s.engineBusy.store(true);
    setMovePoint(0, {1, 2});
    setMovePoint(1, {3, 4});
    s.workBoard = makeBoard(R, 1, {});
    EXPECT_EQ(engine.think(flagsWith({4, 7})), Codes{4});
    EXPECT_EQ(movePoint(0), Point::none());
    EXPECT_EQ(movePoint(1), Point::none());
    // A busy engine's work board and current flags are left alone.
    EXPECT_EQ(s.workBoard, makeBoard(R, 1, {}));
    EXPECT_TRUE(s.currentFlags.empty());
    EXPECT_TRUE(isEngineBusy());
    EXPECT_EQ(engine.think(flagsWith({19})), Codes{});
    s.engineBusy.store(false);
}

// The worker publishes its move and goes idle while think is between its
// look at engineBusy and its look at the move: the fresh move is the answer,
// not the phase button.
TEST_F(Think, WorkerFinishingDuringTheAnswerIsSeen) {
    setUpAttack();
    testing::WorkerHold worker;
    boardState().thinkProbe = [&](ThinkStage stage) {
        if (stage == ThinkStage::BusyRead) worker.finish();
    };
    EXPECT_EQ(engine.think(flagsWith({19})), Codes{MOVE_CODE});
    EXPECT_EQ(movePoint(0), pointOf(12));
}

TEST_F(Think, PendingClicksComeBeforeAnyBoardMove) {
    setUpAttack();
    pendingClicks() = {{40, 50}, {60, 70}};
    setMovePoint(1, {8, 9});
    EXPECT_EQ(engine.think(flagsWith({19, 23})), Codes{MOVE_CODE});
    EXPECT_EQ(movePoint(0), (Point{40, 50}));
    EXPECT_EQ(movePoint(1), (Point{8, 9}));
    EXPECT_FALSE(isEngineBusy());  // no pass was started
    EXPECT_EQ(pendingClicks().size(), 2u);
    // A flagged element still wins.
    EXPECT_EQ(engine.think(flagsWith({3, 23})), Codes{3});
    EXPECT_EQ(movePoint(0), Point::none());
}

// The conquest panel: the standard engine clicks its lowest flagged element
// (the stepper's lower edge, the fewest armies) and the first pending click;
// the strong one sends what its attack decided: the most (the upper button
// or the right-most marker) or the fewest (the lower edge or the left-most
// marker). The standard engine ignores that decision.
TEST_F(Think, StrongSendsTheArmiesItsAttackDecided) {
    struct Case {
        EngineStrategy strategy;
        bool fewest;
        int stepperAnswer;
        Point markerAnswer;
    };
    for (const Case& c : {Case{EngineStrategy::Standard, false, LowerTanEdge, {130, 60}},
                          Case{EngineStrategy::Standard, true, LowerTanEdge, {130, 60}},
                          Case{EngineStrategy::Strong, false, UpperTanButton, {210, 60}},
                          Case{EngineStrategy::Strong, true, LowerTanEdge, {86, 60}}}) {
        setEngineStrategy(c.strategy);
        boardState().strongFewest.store(c.fewest);
        EXPECT_EQ(engine.think(
                      flagsWith({LowerTanEdge, UpperTanEdge, LowerTanButton, UpperTanButton, 23})),
                  Codes{c.stepperAnswer});
        pendingClicks() = {{130, 60}, {210, 60}, {86, 60}};
        EXPECT_EQ(engine.think(flagsWith({23})), Codes{MOVE_CODE});
        EXPECT_EQ(movePoint(0), c.markerAnswer);
        pendingClicks().clear();
    }
    boardState().strongFewest.store(false);
    // Elements other than the stepper are answered as ever.
    setEngineStrategy(EngineStrategy::Strong);
    EXPECT_EQ(engine.think(flagsWith({7, UpperTanButton})), Codes{7});
}

// The worker's attack carries the decision to the panel that follows: 39
// taking 41 leaves 41 inside Blue's Australia, so the stepper gets the
// fewest; taking 33 goes on with the push, so it gets the most.
TEST_F(Think, TheStrongWorkersAttackDecidesThePanelAnswer) {
    struct Case {
        PlayerColour owner41;
        PlayerColour owner33;
        int armies33;
        int attackTo;
        int stepperAnswer;
    };
    for (const Case& c : {Case{R, R, 9, 41, LowerTanEdge}, Case{B, R, 1, 33, UpperTanButton}}) {
        SCOPED_TRACE(c.attackTo);
        resetBoardState();
        readBoard() = makeBoard(
            R, 3,
            {{33, c.owner33, c.armies33}, {39, B, 10}, {40, B, 1}, {41, c.owner41, 1}, {42, B, 1}});
        setOwnColour(B);
        setGamePhase(kPhaseAttack);
        setEngineStrategy(EngineStrategy::Strong);
        ASSERT_EQ(thinkAndWait(engine, flagsWith({19})), Codes{MOVE_CODE});
        EXPECT_EQ(movePoint(0), pointOf(39));
        EXPECT_EQ(movePoint(1), pointOf(c.attackTo));
        EXPECT_EQ(engine.think(
                      flagsWith({LowerTanEdge, UpperTanEdge, LowerTanButton, UpperTanButton, 23})),
                  Codes{c.stepperAnswer});
    }
}

// After a pass found 12 -> 13, 13 turns Blue: a new pass would find nothing,
// but an owner change alone is not a change, so the old move keeps coming.
// Each trigger makes the next call think again.
TEST_F(Think, MoveRepeatsUntilTheScreenChanges) {
    struct Case {
        const char* name;
        void (*trigger)(std::string& flags);
    };
    const Case cases[] = {
        {"flags string", [](std::string& flags) { flags[21] = 'X'; }},
        {"army count", [](std::string&) { readBoard()[29].armies = 8; }},
        {"rethink request", [](std::string&) { setRethinkRequested(); }},
        {"options changed", [](std::string&) { setOptionsChanged(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetBoardState();
        setUpAttack();
        std::string flags = flagsWith({19});
        ASSERT_EQ(thinkAndWait(engine, flags), Codes{MOVE_CODE});
        readBoard()[12].owner = static_cast<int>(B);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(engine.think(flags), Codes{MOVE_CODE});
            EXPECT_FALSE(isEngineBusy());
        }
        EXPECT_EQ(movePoint(0), pointOf(12));
        EXPECT_EQ(movePoint(1), pointOf(13));

        c.trigger(flags);
        EXPECT_EQ(thinkAndWait(engine, flags), Codes{19});
        EXPECT_EQ(movePoint(0), Point::none());
        EXPECT_FALSE(boardState().rethinkRequested.load());
        EXPECT_FALSE(boardState().optionsChanged.load());
    }
}

TEST_F(Think, EngineDestructionWaitsForItsWorker) {
    setUpAttack();
    for (int i = 0; i < 20; ++i) {
        {
            Engine shortLived;
            setRethinkRequested();
            (void)shortLived.think(flagsWith({}));
        }
        EXPECT_FALSE(isEngineBusy());
        EXPECT_EQ(movePoint(0), pointOf(12));
    }
}

TEST_F(Think, BackToBackPassesReuseTheWorkerSlot) {
    setUpAttack();
    // Each call with a fresh rethink request starts a pass as soon as the
    // previous one is done; none may be lost or overlap.
    for (int i = 0; i < 200; ++i) {
        setRethinkRequested();
        const Codes codes = engine.think(flagsWith({}));
        EXPECT_TRUE(codes.empty() || codes == Codes{MOVE_CODE});
        ASSERT_TRUE(waitForIdle());
    }
    EXPECT_EQ(engine.think(flagsWith({})), Codes{MOVE_CODE});
}

}  // namespace
}  // namespace ardwyn

namespace ardwyn {
namespace {

// Leaving the process right after a pass started must wait for the worker
// rather than tear the tables down under it (a joinable std::thread left at
// exit would abort).
TEST(EngineAtExit, ProcessExitJoinsTheWorker) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            resetBoardState();
            readBoard() = testing::makeBoard(PlayerColour::Red, 9, {{12, PlayerColour::Blue, 5}});
            setOwnColour(PlayerColour::Blue);
            setGamePhase(kPhaseAttack);
            Engine engine;  // std::exit skips its destructor
            (void)engine.think(std::string(26, '.'));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ardwyn
