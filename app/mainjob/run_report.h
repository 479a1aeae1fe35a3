#pragma once
// The main job's output folder: PNG snapshots (the page with the hint
// marker, the assistant's dialog, the final board) and one self-contained
// report.html with the summary, the snapshots and a chart of territories and
// armies per player per turn.

#include <string>

#include "app/mainjob/main_job.h"

namespace ardwyn {

// Makes the folder (and any missing parents) and checks that a file can be
// written in it, before anything is played. Empty when it can, else why not.
[[nodiscard]] std::string prepareOutputFolder(const std::string& folder);

// False (with a reason) when a file cannot be written.
bool writeRunReport(const MainJobOptions& options, const MainJobSummary& summary,
                    const std::string& folder, std::string* error = nullptr);

}  // namespace ardwyn
