#include "sim/rules/dice.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// Fights beyond this size are scaled down to it; the odds change little.
constexpr int kOddsTableSide = 96;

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
    attackDice = clampDice(attackDice, kMaxAttackDice);
    defendDice = clampDice(defendDice, kMaxDefendDice);
    const int throws = attackDice + defendDice;
    int outcomes = 1;
    for (int i = 0; i < throws; ++i) outcomes *= 6;
    std::array<int, 3> counts{};
    for (int code = 0; code < outcomes; ++code) {
        std::array<int, kMaxAttackDice> attack{};
        std::array<int, kMaxDefendDice> defend{};
        int rest = code;
        for (int i = 0; i < attackDice; ++i, rest /= 6) {
            attack[static_cast<std::size_t>(i)] = 1 + rest % 6;
        }
        for (int i = 0; i < defendDice; ++i, rest /= 6) {
            defend[static_cast<std::size_t>(i)] = 1 + rest % 6;
        }
        ++counts[static_cast<std::size_t>(
            compare(attack, attackDice, defend, defendDice).defenderLosses)];
    }
    std::array<double, 3> odds{};
    for (std::size_t k = 0; k < odds.size(); ++k) {
        odds[k] = static_cast<double>(counts[k]) / outcomes;
    }
    return odds;
}

double conquestOdds(int attackers, int defenders) {
    if (defenders <= 0) return 1.0;
    if (attackers <= 0) return 0.0;
    const int side = std::max(attackers, defenders);
    if (side > kOddsTableSide) {
        const double scale = static_cast<double>(kOddsTableSide) / side;
        attackers = std::max(1, static_cast<int>(attackers * scale));
        defenders = std::max(1, static_cast<int>(defenders * scale));
    }
    // win[a][d]: the chance that a attackers take d defenders. Built once;
    // a function-local static is initialised safely even between threads.
    static const std::vector<double> win = [] {
        constexpr int n = kOddsTableSide + 1;
        std::vector<double> w(static_cast<std::size_t>(n * n), 0.0);
        auto at = [&](int a, int d) -> double& { return w[static_cast<std::size_t>(a * n + d)]; };
        std::array<std::array<std::array<double, 3>, kMaxDefendDice + 1>, kMaxAttackDice + 1> p{};
        for (int ad = 1; ad <= kMaxAttackDice; ++ad) {
            for (int dd = 1; dd <= kMaxDefendDice; ++dd) {
                p[static_cast<std::size_t>(ad)][static_cast<std::size_t>(dd)] = battleOdds(ad, dd);
            }
        }
        for (int a = 0; a < n; ++a) at(a, 0) = 1.0;
        for (int a = 1; a < n; ++a) {
            for (int d = 1; d < n; ++d) {
                const int ad = std::min(a, kMaxAttackDice);
                const int dd = std::min(d, kMaxDefendDice);
                const int pairs = std::min(ad, dd);
                const auto& odds = p[static_cast<std::size_t>(ad)][static_cast<std::size_t>(dd)];
                double sum = 0.0;
                for (int k = 0; k <= pairs; ++k) {
                    const int a2 = a - (pairs - k);
                    const int d2 = d - k;
                    sum += odds[static_cast<std::size_t>(k)] * (a2 <= 0 ? 0.0 : at(a2, d2));
                }
                at(a, d) = sum;
            }
        }
        return w;
    }();
    return win[static_cast<std::size_t>(attackers * (kOddsTableSide + 1) + defenders)];
}

}  // namespace ardwyn::sim::rules
