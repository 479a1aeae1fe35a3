#include "sim/rules/dice.h"

#include <algorithm>
#include <utility>

namespace ardwyn::sim::rules {

namespace {

template <std::size_t N>
void sortDown(std::array<int, N>& dice) {
    for (std::size_t i = 1; i < N; ++i) {
        for (std::size_t j = i; j > 0 && dice[j - 1] < dice[j]; --j)
            std::swap(dice[j - 1], dice[j]);
    }
}

// Dice thrown in one battle, sorted highest first, compared pair by pair.
BattleResult compare(std::array<int, kMaxAttackDice> attack, int attackDice,
                     std::array<int, kMaxDefendDice> defend, int defendDice) {
    // Unused places hold 0 and sort last.
    sortDown(attack);
    sortDown(defend);
    BattleResult result;
    for (int i = 0; i < std::min(attackDice, defendDice); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (attack[k] > defend[k]) {
            ++result.defenderLosses;
        } else {
            ++result.attackerLosses;
        }
    }
    return result;
}

int clampDice(int n, int most) {
    return std::clamp(n, 1, most);
}

}  // namespace

int Dice::below(int n) {
    if (n <= 1) return 0;
    const auto range = static_cast<std::uint32_t>(n);
    // The largest multiple of n that fits, so every remainder is equally likely.
    const std::uint32_t limit = std::mt19937::max() - std::mt19937::max() % range;
    std::uint32_t value = 0;
    do {
        value = engine_();
    } while (value >= limit);
    return static_cast<int>(value % range);
}

BattleResult rollBattle(Dice& dice, int attackDice, int defendDice) {
    attackDice = clampDice(attackDice, kMaxAttackDice);
    defendDice = clampDice(defendDice, kMaxDefendDice);
    std::array<int, kMaxAttackDice> attack{};
    std::array<int, kMaxDefendDice> defend{};
    for (int i = 0; i < attackDice; ++i) attack[static_cast<std::size_t>(i)] = dice.roll();
    for (int i = 0; i < defendDice; ++i) defend[static_cast<std::size_t>(i)] = dice.roll();
    return compare(attack, attackDice, defend, defendDice);
}

std::array<double, 3> battleOdds(int attackDice, int defendDice) {
    return rollOdds(attackDice, defendDice);
}

double conquestOdds(int attackers, int defenders) {
    return captureChance(attackers, defenders);
}

}  // namespace ardwyn::sim::rules
