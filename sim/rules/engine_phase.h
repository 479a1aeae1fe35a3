#pragma once
// The phase number the move engine reads for a stage of the rules engine's
// turn: the fast strength games and the engine benchmark hand the engine the
// same numbers the screen reader would give it.

#include "board/board_state.h"
#include "sim/rules/game.h"

namespace ardwyn::sim::rules {

[[nodiscard]] constexpr int enginePhaseOf(Stage stage) {
    switch (stage) {
        case Stage::Setup:
        case Stage::Reinforce:
            return kPhaseDeploy;
        case Stage::Attack:
            return kPhaseAttack;
        case Stage::Fortify:
            return kPhaseFortify;
        default:
            return kPhaseNone;
    }
}

}  // namespace ardwyn::sim::rules
