// Battles against their exact odds: the enumeration, the whole-fight odds
// built from it, and the seeded dice over many rolls.

#include <gtest/gtest.h>

#include <cmath>

#include "sim/rules/dice.h"

namespace ardwyn::sim::rules {
namespace {

// Outcomes counted by hand over all 6^(dice) throws, by the defender's losses.
struct OddsCase {
    int attackDice;
    int defendDice;
    double none, one, two;
};

constexpr OddsCase kOdds[] = {
    {1, 1, 21.0 / 36, 15.0 / 36, 0.0},
    {2, 1, 91.0 / 216, 125.0 / 216, 0.0},
    {3, 1, 441.0 / 1296, 855.0 / 1296, 0.0},
    {1, 2, 161.0 / 216, 55.0 / 216, 0.0},
    {2, 2, 581.0 / 1296, 420.0 / 1296, 295.0 / 1296},
    {3, 2, 2275.0 / 7776, 2611.0 / 7776, 2890.0 / 7776},
};

TEST(Dice, BattleOddsAreTheExactFractions) {
    for (const OddsCase& c : kOdds) {
        const auto odds = battleOdds(c.attackDice, c.defendDice);
        EXPECT_NEAR(odds[0], c.none, 1e-12) << c.attackDice << "v" << c.defendDice;
        EXPECT_NEAR(odds[1], c.one, 1e-12) << c.attackDice << "v" << c.defendDice;
        EXPECT_NEAR(odds[2], c.two, 1e-12) << c.attackDice << "v" << c.defendDice;
    }
}

TEST(Dice, RolledBattlesMatchTheExactOdds) {
    // Each share lies within 5 standard errors of its probability: a false
    // alarm about once in 3.5 million checks, while a bias of a few percent
    // (ties to the attacker, an unsorted die) is caught many times over.
    constexpr int kRolls = 40000;
    Dice dice(20261213);
    for (const OddsCase& c : kOdds) {
        std::array<int, 3> seen{};
        for (int i = 0; i < kRolls; ++i) {
            const BattleResult r = rollBattle(dice, c.attackDice, c.defendDice);
            ASSERT_EQ(r.attackerLosses + r.defenderLosses, std::min(c.attackDice, c.defendDice));
            ++seen[static_cast<std::size_t>(r.defenderLosses)];
        }
        const std::array<double, 3> expected{c.none, c.one, c.two};
        for (std::size_t k = 0; k < 3; ++k) {
            const double p = expected[k];
            const double tolerance = 5.0 * std::sqrt(p * (1.0 - p) / kRolls);
            EXPECT_NEAR(static_cast<double>(seen[k]) / kRolls, p, tolerance)
                << c.attackDice << "v" << c.defendDice << ", defender loses " << k;
        }
    }
}

TEST(Dice, ConquestOddsFollowTheBattles) {
    EXPECT_DOUBLE_EQ(conquestOdds(1, 1), 15.0 / 36);
    // Two attackers against one: win the first battle, or lose it and win 1 v 1.
    EXPECT_NEAR(conquestOdds(2, 1), 125.0 / 216 + 91.0 / 216 * 15.0 / 36, 1e-12);
    EXPECT_EQ(conquestOdds(0, 3), 0.0);
    EXPECT_EQ(conquestOdds(5, 0), 1.0);
    EXPECT_GT(conquestOdds(10, 5), conquestOdds(5, 5));
    EXPECT_GT(conquestOdds(300, 200), 0.9);  // beyond the table, scaled
}

TEST(Dice, DrawsAreInRangeAndFollowTheSeed) {
    Dice a(7);
    Dice b(7);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.below(6);
        ASSERT_EQ(x, b.below(6));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 6);
    }
    EXPECT_EQ(a.below(1), 0);
    EXPECT_EQ(a.below(-4), 0);
}

}  // namespace
}  // namespace ardwyn::sim::rules
