#pragma once
// The file of the running program, for the command-line tools that, like the
// program itself, look for their settings and pictures beside it.

#include <filesystem>
#include <optional>

namespace ardwyn {

// The running program's own file with every link resolved, as the system
// tells it; nothing where it does not (no /proc). A program started through
// PATH or a link is thus found where it really lies, never in the current
// folder.
[[nodiscard]] std::optional<std::filesystem::path> runningProgramPath();

}  // namespace ardwyn
