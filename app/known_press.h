#pragma once
// Which presses of a move the settle check may know the effect of: a deploy
// (one press, on the label it places on) and an attack (two, on the
// source's label and then the target's), told from the move the engine
// published and the board it was chosen from.

#include <vector>

#include "screen/page_settle.h"

namespace ardwyn {

// What the move of `codes` was told to do, when it is a deploy or an attack
// on territory labels (all 0: neither).
[[nodiscard]] PressEffect knownPressEffect(const std::vector<int>& codes);

}  // namespace ardwyn
