#pragma once
// The main job's output folder: PNG snapshots (the page with the hint
// marker, the assistant's dialog, the final board) and one self-contained
// report.html with the summary, the snapshots and a chart of territories and
// armies per player per turn.

#include <string>

#include "app/mainjob/main_job.h"

namespace ardwyn {

// False (with a reason) when a file cannot be written.
bool writeRunReport(const MainJobOptions& options, const MainJobSummary& summary,
                    const std::string& folder, std::string* error = nullptr);

// The chart as an inline SVG element: one line per player and turn, held
// territories solid, armies dashed on their own scale.
[[nodiscard]] std::string historyChart(const std::vector<TurnRecord>& history);

}  // namespace ardwyn
