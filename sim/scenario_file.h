#pragma once
// The text form of a scenario that `ardwyn-cli render --scenario FILE` reads.
// One item per line; blank lines and lines starting with '#' are skipped:
//   phase P            0 to 3 (0: no tab highlighted, the waiting bar shows)
//   colour C           the user's colour, 0 to 5
//   buttons LIST       pop-up buttons: yes,no,startgame,playagain, or none
//   greenbutton B      0 or 1: the small green button on the board
//   panel LIST         panel parts: colours,stepper,gameend, or none
//   score S            0 or more
//   marker X,Y         a marker band centred at the panel corner + (X, Y);
//                      repeatable, the first one replaces the screen's own
//   OWNER ARMIES       42 such lines, territories 1 to 42 in order
// Items not given keep the screen's defaults.

#include <istream>
#include <optional>
#include <string>

#include "sim/scenario.h"

namespace ardwyn::sim {

// Applies the lines to `base`. On a malformed line returns nullopt and puts
// "line N: reason" into `error`.
[[nodiscard]] std::optional<Scenario> readScenario(std::istream& in, Scenario base,
                                                   std::string* error);

}  // namespace ardwyn::sim
