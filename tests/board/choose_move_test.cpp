// chooseMove on hand-made boards: the user plays Blue; territory n's click
// point is pointOf(n), so each row names the chosen territories by number
// (0 for no point).

#include <gtest/gtest.h>

#include "base/random.h"
#include "board_fixture.h"

namespace ardwyn {
namespace {

using testing::B;
using testing::makeBoard;
using testing::Placement;
using testing::pointOf;
using testing::R;

struct MoveCase {
    const char* name;
    int phase;
    PlayerColour fill;
    int fillArmies;
    std::vector<Placement> placements;
    int from;  // the move's first click
    int to;    // its second click
    std::uint32_t seed = 1;
    int size = 42;
};

class ChooseMove : public ::testing::Test {
  protected:
    static void check(const MoveCase& c) {
        SCOPED_TRACE(c.name);
        seedRandom(c.seed);
        const Move move =
            chooseMove(makeBoard(c.fill, c.fillArmies, c.placements, c.size), B, c.phase);
        EXPECT_EQ(move.first, pointOf(c.from));
        EXPECT_EQ(move.second, pointOf(c.to));
    }
};

TEST_F(ChooseMove, Deploy) {
    const MoveCase cases[] = {
        {"largest difference wins", 1, B, 1, {{2, R, 3}, {5, B, 10}}, 5, 0},
        {"equal difference, later with more armies",
         1,
         B,
         1,
         {{2, R, 3}, {5, B, 10}, {10, R, 5}, {9, B, 12}},
         9,
         0},
        {"equal difference, later with fewer armies",
         1,
         B,
         1,
         {{2, R, 3}, {5, B, 10}, {10, R, 1}, {9, B, 8}},
         5,
         0},
        // 1 (20 armies, difference 1) raises the army maximum to 20, so 41's
        // difference of 7 with 12 armies does not displace 12's.
        {"army maximum survives a larger difference",
         1,
         B,
         1,
         {{1, B, 20}, {37, R, 19}, {13, R, 3}, {12, B, 10}, {42, R, 5}, {41, B, 12}},
         12,
         0},
        {"no enemy border", 1, B, 5, {}, 0, 0},
        {"difference below -1000", 1, B, 1, {{2, R, 2000}}, 0, 0},
        {"neutral territories count as enemy", 1, B, 1, {{13, PlayerColour::None, 0}}, 11, 0},
        {"short table skips missing territories", 1, B, 1, {{11, R, 1}}, 10, 0, 1, 11},
    };
    for (const MoveCase& c : cases) check(c);
}

TEST_F(ChooseMove, Attack) {
    const MoveCase cases[] = {
        {"difference 2 never attacks", 2, R, 9, {{13, R, 2}, {12, B, 4}}, 0, 0},
        {"difference 3 attacks", 2, R, 9, {{13, R, 2}, {12, B, 5}}, 12, 13},
        {"later pair with equal count replaces",
         2,
         R,
         9,
         {{13, R, 2}, {12, B, 5}, {42, R, 2}, {41, B, 5}},
         41,
         42},
        {"target bordering more own territories wins",
         2,
         R,
         9,
         {{13, R, 2}, {12, B, 5}, {11, B, 1}, {42, R, 2}, {41, B, 5}},
         12,
         13},
        // 19 meets 18 (difference 5, one own neighbour), then 17 and 20
        // (difference 3, two own neighbours each): the count comes from 17, the
        // equal count at 20 aims at the largest difference met, 18.
        {"equal count aims at the strongest admissible target",
         2,
         R,
         9,
         {{19, B, 10}, {18, R, 5}, {17, R, 7}, {20, R, 7}, {16, B, 1}},
         19,
         18},
        {"no own territory", 2, R, 1, {}, 0, 0},
        {"short table", 2, R, 9, {{12, B, 5}, {11, R, 2}}, 12, 11, 1, 12},
    };
    for (const MoveCase& c : cases) check(c);
}

TEST_F(ChooseMove, Fortify) {
    // Seed 1 draws 41, 67, 34, 0, 69, ... (mod 100); seed 95 draws 48, 10, 98.
    const MoveCase cases[] = {
        {"every own territory borders an enemy",
         3,
         R,
         9,
         {{24, B, 5}, {25, B, 5}, {26, B, 5}},
         0,
         24},
        {"draw of exactly 10 re-picks the destination",
         3,
         R,
         9,
         {{24, B, 5}, {25, B, 5}, {26, B, 5}},
         0,
         25,
         95},
        // Enemy borders met: 1, 3, 4, 5, 5, 6; the fourth draw (at 5) hits.
        {"interior source, destination by draw",
         3,
         R,
         9,
         {{1, B, 1}, {2, B, 4}, {3, B, 1}, {4, B, 1}, {5, B, 1}, {6, B, 1}},
         2,
         5},
        {"interior with one army is never the source",
         3,
         R,
         9,
         {{1, B, 1}, {2, B, 1}, {3, B, 1}, {4, B, 1}, {5, B, 1}, {6, B, 1}},
         0,
         5},
        {"most armies, lowest-numbered of equals",
         3,
         R,
         9,
         {{39, B, 1}, {40, B, 3}, {41, B, 5}, {42, B, 5}},
         41,
         39},
        {"everything own", 3, B, 7, {}, 1, 0},
    };
    for (const MoveCase& c : cases) check(c);
}

TEST_F(ChooseMove, NothingWithoutPhaseColourOrBoard) {
    const TerritoryTable board = makeBoard(R, 9, {{13, R, 2}, {12, B, 5}});
    struct Case {
        const char* name;
        int phase;
        PlayerColour colour;
        bool emptyBoard;
    };
    const Case cases[] = {
        {"phase none", 0, B, false},      {"phase out of range", 4, B, false},
        {"negative phase", -1, B, false}, {"colour not recognised", 2, PlayerColour::None, false},
        {"empty board", 2, B, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseMove(c.emptyBoard ? TerritoryTable{} : board, c.colour, c.phase), Move{});
    }
}

TEST_F(ChooseMove, HugeArmyCountsDoNotOverflow) {
    const TerritoryTable board =
        makeBoard(R, -2147483647 - 1, {{12, B, 2147483647}, {13, R, -2147483647 - 1}});
    EXPECT_EQ(chooseMove(board, B, kPhaseDeploy), (Move{pointOf(12), Point::none()}));
    EXPECT_EQ(chooseMove(board, B, kPhaseAttack), (Move{pointOf(12), pointOf(10)}));
}

}  // namespace
}  // namespace ardwyn
