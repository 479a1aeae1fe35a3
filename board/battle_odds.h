#pragma once
// Exact odds of classic battles: the attacker throws up to three dice (one
// fewer than the armies on the source), the defender up to two, the highest
// dice are compared pair by pair and ties go to the defender. A roll's
// outcomes are counted over every throw of the dice; a whole fight (battles
// until the territory falls or the attacker has no army left to throw) is
// a table built once by a dynamic programme over those outcomes.

#include <array>

namespace ardwyn {

inline constexpr int kMaxAttackDice = 3;
inline constexpr int kMaxDefendDice = 2;

// One roll: how many of the `outcomes` equally likely throws make the
// defender lose k armies, for k = 0 .. pairs (the attacker loses the rest
// of the pairs). Dice counts outside 1..3 and 1..2 are brought into range.
struct RollCounts {
    std::array<int, 3> byDefenderLosses{};
    int outcomes = 0;
    int pairs = 0;
};
[[nodiscard]] RollCounts rollCounts(int attackDice, int defendDice);

// The chances of one roll, indexed by the defender's losses; they add up to 1.
[[nodiscard]] std::array<double, 3> rollOdds(int attackDice, int defendDice);

// The sides of fights the table holds exactly; larger ones are scaled down
// to it, which changes the odds very little.
inline constexpr int kFightTableSide = 300;

// A whole fight of `attackers` armies able to attack (the source's armies
// less the one that stays behind) against `defenders`, both sides throwing
// the most dice they may until one is spent.
struct FightOdds {
    double capture = 0.0;       // the chance the territory falls
    double attackerLoss = 0.0;  // expected armies the attacker loses
    double defenderLoss = 0.0;  // expected armies the defender loses
};
[[nodiscard]] FightOdds fightOdds(int attackers, int defenders);

// fightOdds(...).capture.
[[nodiscard]] double captureChance(int attackers, int defenders);

}  // namespace ardwyn
