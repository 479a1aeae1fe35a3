#pragma once
// Checks one left press of the assistant on the simulated page against what
// the engine chose (its move points, or a flagged element's rectangle) and
// against what the press hits on the page as the game lays it out.

#include <optional>
#include <string>

#include "screen/game_screen.h"
#include "sim/scenario.h"

namespace ardwyn {

// `windowPoint` is the press in game-window coordinates; `onPage` whether the
// page area was the window under the pointer. Nothing when the press went
// where the engine meant it to and hit that on the page; else what was wrong.
[[nodiscard]] std::optional<std::string> checkClick(const GameScreen& screen,
                                                    const ElementFlags& lastFlags,
                                                    const sim::Scenario& shown, Point windowPoint,
                                                    bool onPage);

}  // namespace ardwyn
