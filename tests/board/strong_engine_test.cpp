// The strong chooser on positions where the right move is clear. The user
// plays Blue; territory n's click point is pointOf(n), so each row names the
// chosen territories by number (0 for no point).

#include <gtest/gtest.h>

#include "board/strong_engine.h"
#include "board_fixture.h"

namespace ardwyn {
namespace {

using testing::B;
using testing::makeBoard;
using testing::Placement;
using testing::pointOf;
using testing::R;
constexpr PlayerColour Y = PlayerColour::Yellow;
constexpr PlayerColour P = PlayerColour::Purple;
constexpr PlayerColour G = PlayerColour::Green;

struct StrongCase {
    const char* name;
    int phase;
    PlayerColour fill;
    int fillArmies;
    std::vector<Placement> placements;
    int from;
    int to;
    int size = 42;
};

// Yellow in one territory of every continent but Australia, so that Red,
// who fills the rest, holds none of them whole.
std::vector<Placement> withYellowSpread(std::vector<Placement> placements) {
    for (int n : {3, 12, 15, 22, 30}) placements.insert(placements.begin(), {n, Y, 2});
    return placements;
}

TEST(StrongEngine, ClearPositions) {
    const StrongCase cases[] = {
        // Blue holds 39 to 41 of Australia; a plain Red territory with one
        // army is easier, the continent's last territory is worth more.
        {"takes the last territory of a continent", kPhaseAttack, R, 3,
         withYellowSpread({{39, B, 1}, {40, B, 1}, {41, B, 6}, {42, R, 2}, {1, B, 10}, {2, R, 1}}),
         41, 42},
        {"does not attack 3 into 10", kPhaseAttack, R, 10, {{5, B, 3}}, 0, 0},
        {"stops when every fight's odds are poor",
         kPhaseAttack,
         R,
         6,
         {{5, B, 5}, {12, B, 4}},
         0,
         0},
        // Yellow is down to 20; the eliminator takes the cards.
        {"finishes a player with one territory left",
         kPhaseAttack,
         R,
         3,
         {{16, B, 6}, {20, Y, 2}, {1, B, 6}, {2, R, 2}},
         16,
         20},
        // Blue holds South America; 10 faces North America's 8 armies, 11
        // faces Africa's single army; 13 is the interior stack.
        {"fortifies the threatened border",
         kPhaseFortify,
         R,
         1,
         {{9, R, 8}, {10, B, 1}, {11, B, 2}, {12, B, 1}, {13, B, 12}},
         13,
         10},
        {"no interior stack, no fortify", kPhaseFortify, R, 3, {{10, B, 5}, {11, B, 5}}, 0, 0},
        // Blue holds Australia, whose only way in (39) faces 9 armies;
        // elsewhere a single army waits to be taken.
        {"deploys on the threatened continent's way in",
         kPhaseDeploy,
         R,
         1,
         {{33, R, 9}, {39, B, 2}, {40, B, 1}, {41, B, 1}, {42, B, 1}, {5, B, 4}},
         39,
         0},
        // Nothing threatened: the armies go where the best attack starts,
        // on the stack next to the continent's last territory.
        {"deploys where the prize is", kPhaseDeploy, R, 2,
         withYellowSpread({{39, B, 1}, {40, B, 1}, {41, B, 4}, {42, R, 3}, {5, B, 4}}), 41, 0},
        // Blue holds Australia; Red's 8 on 33 could take its way in (39)
        // next turn. Yellow's 30 is the easier and, by itself, the richer
        // take for Blue's 32, yet the stack that threatens comes first.
        {"breaks the stack that threatens a held continent", kPhaseAttack, R, 1,
         withYellowSpread(
             {{39, B, 2}, {40, B, 1}, {41, B, 1}, {42, B, 1}, {33, R, 8}, {32, B, 20}}),
         32, 33},
        {"a short table never names a missing territory",
         kPhaseAttack,
         R,
         1,
         {{37, B, 9}, {1, R, 1}},
         0,
         0,
         36},
    };
    for (const StrongCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Move move =
            chooseStrongMove(makeBoard(c.fill, c.fillArmies, c.placements, c.size), B, c.phase);
        EXPECT_EQ(move.first, pointOf(c.from));
        EXPECT_EQ(move.second, pointOf(c.to));
    }
}

// With several rivals the strong chooser takes one territory a turn for the
// card, then attacks only for a walk-over or a prize. Blue's 5 (6 armies)
// faces Red's three-army territories at good odds; whether this turn has
// conquered yet it knows from its memory of the deploy pass.
TEST(StrongEngine, AfterTheTurnsCardOnlyWalkOversAndPrizes) {
    // Red fills the board; Yellow and Green keep two rivals in play.
    const std::vector<Placement> rivals = {{30, Y, 3}, {31, Y, 3}, {20, G, 3}, {21, G, 3}};
    auto board = [&](std::vector<Placement> mine) {
        mine.insert(mine.end(), rivals.begin(), rivals.end());
        return makeBoard(R, 3, mine);
    };
    const TerritoryTable atDeploy = board({{5, B, 6}, {12, B, 1}});
    // A territory more than at the deploy pass: this turn has its card.
    const TerritoryTable plain = board({{5, B, 6}, {12, B, 1}, {13, B, 1}});
    const TerritoryTable walkOver = board({{5, B, 30}, {12, B, 1}, {13, B, 1}});
    struct Case {
        const char* name;
        bool deployedFirst;
        const TerritoryTable* attackOn;
        bool attacks;
    };
    const Case cases[] = {
        {"no memory: the first conquest of the turn", false, &plain, true},
        {"card earned: a plain territory at good odds waits", true, &plain, false},
        {"card earned: a walk-over still goes", true, &walkOver, true},
        {"no conquest yet this turn", true, &atDeploy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrongMemory memory;
        if (c.deployedFirst) (void)chooseStrongMove(atDeploy, B, kPhaseDeploy, memory);
        const Move move = chooseStrongMove(*c.attackOn, B, kPhaseAttack, memory);
        EXPECT_EQ(!move.first.isNone(), c.attacks);
    }
}

// After the card a middling prize (more than a plain territory, less than a
// continent) waits once three rivals are left to answer, and still goes
// against two. Yellow is down to four territories, two of them (2 and 4)
// next to Blue's 5 (6 armies); Green is the third rival, out of reach.
TEST(StrongEngine, AfterTheCardMiddlingPrizesWaitForThreeRivals) {
    const std::vector<Placement> yellow = {{2, Y, 3}, {4, Y, 3}, {30, Y, 3}, {31, Y, 3}};
    struct Case {
        const char* name;
        std::vector<Placement> others;
        bool attacks;
    };
    const Case cases[] = {
        {"Red, Yellow and Green: waits", {{20, G, 3}, {21, G, 3}}, false},
        {"Red and Yellow only: goes", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = [&](std::vector<Placement> mine) {
            mine.insert(mine.end(), yellow.begin(), yellow.end());
            mine.insert(mine.end(), c.others.begin(), c.others.end());
            return makeBoard(R, 3, mine);
        };
        StrongMemory memory;
        (void)chooseStrongMove(board({{5, B, 6}, {12, B, 1}}), B, kPhaseDeploy, memory);
        // 13 taken since the deploy pass: the turn has its card.
        const Move move =
            chooseStrongMove(board({{5, B, 6}, {12, B, 1}, {13, B, 1}}), B, kPhaseAttack, memory);
        if (c.attacks) {
            EXPECT_EQ(move.first, pointOf(5));
            EXPECT_TRUE(move.second == pointOf(2) || move.second == pointOf(4));
        } else {
            EXPECT_EQ(move, Move{});
        }
    }
}

// With its attack the chooser decides how many armies follow a conquest:
// the fewest when the source stays a frontier and the conquered territory
// leads nowhere, else the most. Red fills the board with 3 armies a
// territory; Blue holds parts of Australia (39 to 42, 39 its way in from
// 33).
TEST(StrongEngine, ArmiesFollowAConquestOnlyWhereThePushGoesOn) {
    struct Case {
        const char* name;
        std::vector<Placement> placements;
        int from;
        int to;
        bool fewest;
    };
    const Case cases[] = {
        {"taking 41 leaves it inside: the way in keeps its stack",
         {{33, R, 9}, {39, B, 10}, {40, B, 1}, {42, B, 1}, {41, R, 1}},
         39,
         41,
         true},
        {"33 borders Red's 28 and 32: the stack moves on",
         {{39, B, 10}, {40, B, 1}, {41, B, 1}, {42, B, 1}, {33, R, 1}},
         39,
         33,
         false},
        {"the source is left inside: nothing to keep it for",
         {{33, B, 1}, {39, B, 2}, {40, B, 10}, {42, B, 1}, {41, R, 1}},
         40,
         41,
         false},
        // 33's only other enemy, 32, borders the source 28 too.
        {"one rival: taking the way in, the stack moves on",
         {{28, B, 12}, {33, R, 1}, {39, B, 1}, {40, B, 1}, {41, B, 1}, {42, B, 1}},
         28,
         33,
         false},
        {"four rivals: the new front is the source's own, its stack stays",
         {{28, B, 12},
          {33, R, 1},
          {39, B, 1},
          {40, B, 1},
          {41, B, 1},
          {42, B, 1},
          {1, Y, 3},
          {14, P, 3},
          {21, G, 3}},
         28,
         33,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrongMemory memory;
        const Move move = chooseStrongMove(makeBoard(R, 3, c.placements), B, kPhaseAttack, memory);
        EXPECT_EQ(move.first, pointOf(c.from));
        EXPECT_EQ(move.second, pointOf(c.to));
        EXPECT_EQ(memory.fewestOnConquest, c.fewest);
    }
}

TEST(StrongEngine, SaneOnMisreadBoards) {
    // Counts of 0, negative or absurd, unknown owners: some legal answer or
    // none, and only ever own territories as sources.
    TerritoryTable board = makeBoard(PlayerColour::None, 0, {{12, B, -7}, {13, R, 2147483647}});
    board[4].owner = 99;
    for (int phase : {kPhaseDeploy, kPhaseAttack, kPhaseFortify}) {
        const Move move = chooseStrongMove(board, B, phase);
        EXPECT_TRUE(move.first.isNone() || move.first == pointOf(12)) << phase;
    }
    EXPECT_EQ(chooseStrongMove({}, B, kPhaseDeploy), Move{});
    EXPECT_EQ(chooseStrongMove(board, PlayerColour::None, kPhaseDeploy), Move{});
    EXPECT_EQ(chooseStrongMove(board, B, kPhaseNone), Move{});
}

}  // namespace
}  // namespace ardwyn
