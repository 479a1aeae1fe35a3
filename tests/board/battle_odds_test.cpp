// The battle odds table: single rolls counted over every throw, and whole
// fights against the known figures and against an enumeration of the dice
// that shares nothing with the table's dynamic programme.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

#include "board/battle_odds.h"

namespace ardwyn {
namespace {

TEST(BattleOdds, SingleRollsCountEveryThrow) {
    struct Case {
        int attackDice, defendDice;
        std::array<int, 3> byDefenderLosses;
        int outcomes;
    };
    const Case cases[] = {
        {1, 1, {21, 15, 0}, 36},          {2, 1, {91, 125, 0}, 216},
        {3, 1, {441, 855, 0}, 1296},      {1, 2, {161, 55, 0}, 216},
        {2, 2, {581, 420, 295}, 1296},    {3, 2, {2275, 2611, 2890}, 7776},
        {9, 7, {2275, 2611, 2890}, 7776},  // brought into range: 3 against 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attackDice) + " against " + std::to_string(c.defendDice));
        const RollCounts counts = rollCounts(c.attackDice, c.defendDice);
        EXPECT_EQ(counts.byDefenderLosses, c.byDefenderLosses);
        EXPECT_EQ(counts.outcomes, c.outcomes);
        const auto odds = rollOdds(c.attackDice, c.defendDice);
        EXPECT_NEAR(odds[0] + odds[1] + odds[2], 1.0, 1e-12);
    }
}

TEST(BattleOdds, WholeFightsMatchTheKnownFigures) {
    struct Case {
        int source, defenders;
        double capture;
    };
    // The source keeps one army back: 5 armies fight with 4.
    const Case cases[] = {{5, 3, 0.642}, {10, 10, 0.480}, {4, 1, 0.916}, {2, 1, 15.0 / 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " against " + std::to_string(c.defenders));
        EXPECT_NEAR(captureChance(c.source - 1, c.defenders), c.capture, 5e-4);
    }
}

// Every throw of the dice, battle after battle, without the table; each
// position's odds are kept once known.
FightOdds enumerate(int attackers, int defenders) {
    if (defenders == 0) return {1.0, 0.0, 0.0};
    if (attackers == 0) return {};
    static std::map<std::pair<int, int>, FightOdds> known;
    if (const auto it = known.find({attackers, defenders}); it != known.end()) return it->second;
    const int ad = std::min(attackers, 3);
    const int dd = std::min(defenders, 2);
    const int throws = ad + dd;
    int outcomes = 1;
    for (int i = 0; i < throws; ++i) outcomes *= 6;
    FightOdds sum;
    for (int code = 0; code < outcomes; ++code) {
        std::array<int, 3> a{};
        std::array<int, 2> d{};
        int rest = code;
        for (int i = 0; i < ad; ++i, rest /= 6) a[static_cast<std::size_t>(i)] = 1 + rest % 6;
        for (int i = 0; i < dd; ++i, rest /= 6) d[static_cast<std::size_t>(i)] = 1 + rest % 6;
        std::sort(a.begin(), a.end(), std::greater<>());
        std::sort(d.begin(), d.end(), std::greater<>());
        int attackerLost = 0;
        int defenderLost = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(std::min(ad, dd)); ++i) {
            (a[i] > d[i] ? defenderLost : attackerLost) += 1;
        }
        const FightOdds next = enumerate(attackers - attackerLost, defenders - defenderLost);
        const double p = 1.0 / outcomes;
        sum.capture += p * next.capture;
        sum.attackerLoss += p * (attackerLost + next.attackerLoss);
        sum.defenderLoss += p * (defenderLost + next.defenderLoss);
    }
    known[{attackers, defenders}] = sum;
    return sum;
}

TEST(BattleOdds, SmallFightsAgreeWithEveryThrowOfTheDice) {
    for (int a = 0; a <= 4; ++a) {
        for (int d = 0; d <= 3; ++d) {
            SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(d));
            const FightOdds expected = enumerate(a, d);
            const FightOdds odds = fightOdds(a, d);
            EXPECT_NEAR(odds.capture, expected.capture, 1e-12);
            EXPECT_NEAR(odds.attackerLoss, expected.attackerLoss, 1e-12);
            EXPECT_NEAR(odds.defenderLoss, expected.defenderLoss, 1e-12);
        }
    }
}

TEST(BattleOdds, LargeAndOutOfRangeStacks) {
    // A fight ends when one side is spent: at most all of either side is lost.
    const FightOdds even = fightOdds(200, 200);
    EXPECT_GT(even.capture, 0.5);  // three dice against two favour the attacker
    EXPECT_LE(even.attackerLoss, 200.0);
    EXPECT_LE(even.defenderLoss, 200.0);
    // Beyond the table the fight is scaled, the losses back up.
    const FightOdds huge = fightOdds(900, 600);
    EXPECT_GT(huge.capture, 0.99);
    EXPECT_NEAR(huge.defenderLoss, 600.0, 1.0);
    EXPECT_EQ(captureChance(-5, 3), 0.0);
    EXPECT_EQ(captureChance(0, 0), 1.0);
    EXPECT_EQ(captureChance(3, -1), 1.0);
}

}  // namespace
}  // namespace ardwyn
