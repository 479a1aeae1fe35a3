#include "screen/deploy_press.h"

#include <algorithm>
#include <cstddef>

#include "board/board_state.h"
#include "board/element_flags.h"
#include "screen/page_settle.h"

namespace ardwyn {

namespace {

// The least a turn's reinforcement brings, and the territories per army.
constexpr int kLeastReinforcement = 3;
constexpr int kTerritoriesPerArmy = 3;

// Pages between games: the board is left.
bool betweenGames(const PageLook& look) {
    return !look.boardShown || look.flags.seen(GameEndButton) || look.flags.seen(PlayAgainButton) ||
           look.flags.seen(StartGameButton) || look.flags.seen(PlayButton);
}

}  // namespace

int ownArmies(const PageLook& look) {
    int armies = 0;
    for (const auto& [owner, count] : look.labels) {
        if (owner == look.colour) armies += count;
    }
    return armies;
}

int ownTerritories(const PageLook& look) {
    return static_cast<int>(std::count_if(look.labels.begin(), look.labels.end(),
                                          [&](const auto& l) { return l.first == look.colour; }));
}

bool showsOneArmyMore(const PageLook& before, const PageLook& after, int territory) {
    const auto index = static_cast<std::size_t>(territory - 1);
    if (territory < 1 || index >= before.labels.size()) return false;
    if (before.colour == 0 || before.labels[index].first != before.colour) return false;
    if (!after.sameAroundLabels(before)) return false;
    for (std::size_t i = 0; i < before.labels.size(); ++i) {
        auto expected = before.labels[i];
        if (i == index) ++expected.second;
        if (after.labels[i] != expected) return false;
    }
    return true;
}

void DeployTally::noteActed(const PageLook& look) {
    if (betweenGames(look)) {
        reset();
        return;
    }
    if (look.phase == kPhaseAttack || look.phase == kPhaseFortify) {
        turnSeen_ = true;
        deployLow_ = -1;
    } else if (look.phase == kPhaseDeploy && !look.labels.empty()) {
        const int own = ownArmies(look);
        deployLow_ = deployLow_ < 0 ? own : std::min(deployLow_, own);
    }
}

int DeployTally::leftAtLeast(const PageLook& look) const {
    if (!turnSeen_ || deployLow_ < 0 || look.phase != kPhaseDeploy || look.colour == 0 ||
        look.labels.empty()) {
        return 0;
    }
    const int brought = std::max(kLeastReinforcement, ownTerritories(look) / kTerritoriesPerArmy);
    return std::max(0, brought - (ownArmies(look) - deployLow_));
}

void DeployTally::reset() {
    turnSeen_ = false;
    deployLow_ = -1;
}

}  // namespace ardwyn
