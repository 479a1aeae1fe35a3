#pragma once
// The report's chart: each player's territories and armies turn by turn, one
// panel per game, as an inline SVG that needs nothing beyond the page.

#include <string>
#include <vector>

#include "app/mainjob/main_job.h"

namespace ardwyn {

// One <svg> panel per game, in the order the games were played: a legend
// (each colour, "(you)" beside the assistant's, solid territories, dashed
// armies), territories on the left axis (0 to 42), armies on the right axis,
// one point per turn on a turn axis. The assistant's lines are drawn thicker,
// with a dot at each turn.
[[nodiscard]] std::string historyChart(const std::vector<TurnRecord>& history);

}  // namespace ardwyn
