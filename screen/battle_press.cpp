#include "screen/battle_press.h"

#include <algorithm>
#include <cstddef>

#include "board/battle_odds.h"
#include "board/board_state.h"
#include "screen/page_settle.h"

namespace ardwyn {

int battleLosses(int source, int target) {
    if (source < 2 || target < 1) return 0;
    const int attackDice = std::min(kMaxAttackDice, source - 1);
    const int defendDice = std::min(kMaxDefendDice, target);
    return std::min(attackDice, defendDice);
}

bool showsBattleEffect(const PageLook& before, const PageLook& after, int from, int to) {
    const auto count = static_cast<int>(before.labels.size());
    if (from < 1 || to < 1 || from > count || to > count || from == to) return false;
    const auto source = static_cast<std::size_t>(from - 1);
    const auto target = static_cast<std::size_t>(to - 1);
    if (before.phase != kPhaseAttack || before.colour == 0 ||
        before.labels[source].first != before.colour ||
        before.labels[target].first == before.colour) {
        return false;
    }
    if (!after.sameAroundLabels(before)) return false;
    for (std::size_t i = 0; i < before.labels.size(); ++i) {
        if (after.labels[i].first != before.labels[i].first) return false;
        if (i != source && i != target && after.labels[i].second != before.labels[i].second) {
            return false;
        }
    }
    const int sourceBefore = before.labels[source].second;
    const int targetBefore = before.labels[target].second;
    const int sourceAfter = after.labels[source].second;
    const int targetAfter = after.labels[target].second;
    const int losses = battleLosses(sourceBefore, targetBefore);
    if (losses == 0 || sourceAfter < 1 || targetAfter < 1) return false;
    const int sourceLost = sourceBefore - sourceAfter;
    const int targetLost = targetBefore - targetAfter;
    if (sourceLost < 0 || targetLost < 0 || sourceLost + targetLost != losses) return false;
    // The target's old count, with the source lowered by the whole total, is
    // also what a page half drawn after a conquest reads.
    return targetLost > 0 || targetBefore > losses;
}

}  // namespace ardwyn
