#pragma once
// The game's randomness and its battles: a seeded draw that gives the same
// numbers on every platform, one battle of up to three attacking dice
// against up to two defending dice, and the exact odds of both a battle and
// a whole fight.

#include <array>
#include <cstdint>
#include <random>

#include "board/battle_odds.h"

namespace ardwyn::sim::rules {

// Numbers from a seed, identical on every standard library: the engine's
// raw output is fixed by the standard, and every draw below is made from it
// by rejection, never through a library distribution.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // A number in 0 .. n - 1; 0 when n is 1 or less.
    [[nodiscard]] int below(int n);
    // One die: 1 to 6.
    [[nodiscard]] int roll() { return 1 + below(6); }

  private:
    std::mt19937 engine_;
};

using ardwyn::kMaxAttackDice;
using ardwyn::kMaxDefendDice;

struct BattleResult {
    int attackerLosses = 0;
    int defenderLosses = 0;
};

// One battle: the highest dice are compared pair by pair, as many pairs as
// the smaller side throws; the defender wins ties. Dice counts outside 1..3
// and 1..2 are brought into range.
[[nodiscard]] BattleResult rollBattle(Dice& dice, int attackDice, int defendDice);

// Exact chances of a battle's outcomes, indexed by the defender's losses
// (0 .. pairs compared); they add up to 1. The odds table's (board/battle_odds.h).
[[nodiscard]] std::array<double, 3> battleOdds(int attackDice, int defendDice);

// The chance that `attackers` armies able to attack (the source's armies
// less the one that stays) take a territory held by `defenders`, fighting
// on with the most dice until one side is spent. The odds table's.
[[nodiscard]] double conquestOdds(int attackers, int defenders);

}  // namespace ardwyn::sim::rules
