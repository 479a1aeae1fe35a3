#pragma once
// Board files of the think command: 42 lines "owner armies x y" in territory
// order; blank lines and lines starting with '#' are skipped.

#include <string>
#include <string_view>

#include "board/board_state.h"

namespace ardwyn::cli {

// The board in `text`; `name` names its source in messages. Throws UsageError
// on anything but a whole, valid board.
[[nodiscard]] TerritoryTable parseBoardText(std::string_view text, const std::string& name);
// The board file at `path`, read within the text-file limits.
[[nodiscard]] TerritoryTable readBoardFile(const std::string& path);

}  // namespace ardwyn::cli
