#include "app/known_press.h"

#include "board/board_state.h"
#include "board/engine.h"

namespace ardwyn {

namespace {

// The territory whose label is pressed at `p` (0: none).
int territoryAt(Point p) {
    for (const mainType& t : readBoard()) {
        if (t.clickPoint() == p) return t.number;
    }
    return 0;
}

}  // namespace

PressEffect knownPressEffect(const std::vector<int>& codes) {
    PressEffect effect;
    const int phase = gamePhase();
    if (codes != std::vector<int>{MOVE_CODE}) return effect;
    if (phase == kPhaseDeploy && movePoint(1).isNone()) {
        effect.armyOn = territoryAt(movePoint(0));
    } else if (phase == kPhaseAttack && !movePoint(1).isNone()) {
        effect.attackFrom = territoryAt(movePoint(0));
        effect.attackTo = territoryAt(movePoint(1));
        if (effect.attackFrom == 0 || effect.attackTo == 0) effect = {};
    }
    return effect;
}

}  // namespace ardwyn
