#include "board/battle_odds.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ardwyn {

namespace {

int clampDice(int n, int most) {
    return std::clamp(n, 1, most);
}

// Sorts a few dice highest first.
template <std::size_t N>
void sortDown(std::array<int, N>& dice) {
    for (std::size_t i = 1; i < N; ++i) {
        for (std::size_t j = i; j > 0 && dice[j - 1] < dice[j]; --j)
            std::swap(dice[j - 1], dice[j]);
    }
}

struct Table {
    static constexpr int kSide = kFightTableSide + 1;
    std::vector<FightOdds> cells;  // [attackers * kSide + defenders]
    [[nodiscard]] FightOdds& at(int a, int d) {
        return cells[static_cast<std::size_t>(a * kSide + d)];
    }
};

// Built on first use; a function-local static is initialised once, safely
// between threads.
const Table& fightTable() {
    static const Table table = [] {
        Table t;
        t.cells.assign(static_cast<std::size_t>(Table::kSide * Table::kSide), FightOdds{});
        std::array<std::array<std::array<double, 3>, kMaxDefendDice + 1>, kMaxAttackDice + 1> p{};
        for (int ad = 1; ad <= kMaxAttackDice; ++ad) {
            for (int dd = 1; dd <= kMaxDefendDice; ++dd) {
                p[static_cast<std::size_t>(ad)][static_cast<std::size_t>(dd)] = rollOdds(ad, dd);
            }
        }
        for (int a = 0; a < Table::kSide; ++a) t.at(a, 0).capture = 1.0;
        // Every roll lowers a + d, so the cells it leads to are filled first
        // when a and d both rise.
        for (int a = 1; a < Table::kSide; ++a) {
            for (int d = 1; d < Table::kSide; ++d) {
                const int ad = std::min(a, kMaxAttackDice);
                const int dd = std::min(d, kMaxDefendDice);
                const int pairs = std::min(ad, dd);
                const auto& odds = p[static_cast<std::size_t>(ad)][static_cast<std::size_t>(dd)];
                FightOdds sum;
                for (int k = 0; k <= pairs; ++k) {
                    const double chance = odds[static_cast<std::size_t>(k)];
                    const int lost = pairs - k;
                    const int a2 = a - lost;
                    const int d2 = d - k;
                    const FightOdds next = a2 <= 0 ? FightOdds{} : t.at(a2, d2);
                    sum.capture += chance * next.capture;
                    sum.attackerLoss += chance * (lost + next.attackerLoss);
                    sum.defenderLoss += chance * (k + next.defenderLoss);
                }
                t.at(a, d) = sum;
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

RollCounts rollCounts(int attackDice, int defendDice) {
    attackDice = clampDice(attackDice, kMaxAttackDice);
    defendDice = clampDice(defendDice, kMaxDefendDice);
    RollCounts counts;
    counts.pairs = std::min(attackDice, defendDice);
    const int throws = attackDice + defendDice;
    counts.outcomes = 1;
    for (int i = 0; i < throws; ++i) counts.outcomes *= 6;
    for (int code = 0; code < counts.outcomes; ++code) {
        std::array<int, kMaxAttackDice> attack{};
        std::array<int, kMaxDefendDice> defend{};
        int rest = code;
        for (int i = 0; i < attackDice; ++i, rest /= 6) {
            attack[static_cast<std::size_t>(i)] = 1 + rest % 6;
        }
        for (int i = 0; i < defendDice; ++i, rest /= 6) {
            defend[static_cast<std::size_t>(i)] = 1 + rest % 6;
        }
        // Unused places hold 0 and sort last.
        sortDown(attack);
        sortDown(defend);
        int defenderLosses = 0;
        for (int i = 0; i < counts.pairs; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (attack[k] > defend[k]) ++defenderLosses;
        }
        ++counts.byDefenderLosses[static_cast<std::size_t>(defenderLosses)];
    }
    return counts;
}

std::array<double, 3> rollOdds(int attackDice, int defendDice) {
    const RollCounts counts = rollCounts(attackDice, defendDice);
    std::array<double, 3> odds{};
    for (std::size_t k = 0; k < odds.size(); ++k) {
        odds[k] = static_cast<double>(counts.byDefenderLosses[k]) / counts.outcomes;
    }
    return odds;
}

FightOdds fightOdds(int attackers, int defenders) {
    if (defenders <= 0) return {1.0, 0.0, 0.0};
    if (attackers <= 0) return {};
    const int side = std::max(attackers, defenders);
    if (side <= kFightTableSide)
        return fightTable().cells[static_cast<std::size_t>(attackers * Table::kSide + defenders)];
    // Scaled down to the table, the losses scaled back up.
    const double scale = static_cast<double>(kFightTableSide) / side;
    const int a = std::max(1, static_cast<int>(attackers * scale));
    const int d = std::max(1, static_cast<int>(defenders * scale));
    FightOdds odds = fightTable().cells[static_cast<std::size_t>(a * Table::kSide + d)];
    odds.attackerLoss /= scale;
    odds.defenderLoss /= scale;
    return odds;
}

double captureChance(int attackers, int defenders) {
    return fightOdds(attackers, defenders).capture;
}

}  // namespace ardwyn
