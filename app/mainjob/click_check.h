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

// What a press was aimed at, in a few words, for counting the presses the
// game refused: the part of the move ("deploy", "attack from", "attack to",
// "fortify from", "fortify to", "panel marker"), "end attack", "end fortify",
// "site button", or "other".
[[nodiscard]] std::string pressAim(const GameScreen& screen, const ElementFlags& lastFlags,
                                   const sim::Scenario& shown, Point windowPoint);

}  // namespace ardwyn
