// The board-file parser of ardwyn-cli think on arbitrary text: a whole board
// or a usage error, nothing else.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/ardwyn-cli/board_file.h"
#include "tools/ardwyn-cli/cli_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardwyn;
    try {
        const TerritoryTable board = cli::parseBoardText(
            std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
        if (board.size() != 42) std::abort();
        for (const mainType& t : board) {
            if (t.owner < 0 || t.owner > 5) std::abort();
        }
    } catch (const cli::UsageError&) {
    }
    return 0;
}
