#pragma once
// Compares one reading pass of the assistant with what the simulated page
// showed when it was captured: screen mode, anchor, element flags, phase,
// colour and every territory's owner and armies. The harness holds the
// truth; the assistant never sees it.

#include <string>
#include <vector>

#include "screen/game_screen.h"
#include "settings/settings.h"
#include "sim/scenario.h"

namespace ardwyn {

// The differences between the pass and the truth, one short line each;
// empty when the pass read the page as drawn.
[[nodiscard]] std::vector<std::string> compareReading(const GameScreen& screen,
                                                      const ElementFlags& flags,
                                                      const sim::Scenario& truth,
                                                      const Settings& options);

}  // namespace ardwyn
