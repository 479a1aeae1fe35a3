// think: runs the move engine on a board file, as the supervisor would.

#include <ostream>

#include "board/board_state.h"
#include "board/engine.h"
#include "tools/ardwyn-cli/board_file.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"
#include "tools/ardwyn-cli/engine_answer.h"

namespace ardwyn::cli {

int runThink(const Words& words, std::ostream& out) {
    const Args args(words, {"--board", "--phase", "--colour", "--flags", "--pending", "--seed"},
                    {});
    args.expectPositionals(0);
    const int phase = args.requiredInt("--phase");
    const int colour = args.requiredInt("--colour");
    if (colour < 0 || colour > 5) throw UsageError("--colour must be 0 to 5");
    const std::string flags = args.has("--flags") ? args.value("--flags") : std::string(26, '.');
    if (flags.size() != 26 || flags.find_first_not_of("X.") != std::string::npos)
        throw UsageError("--flags must be 26 characters of 'X' and '.'");
    TerritoryTable board = readBoardFile(args.value("--board"));
    std::vector<Point> pending;
    for (const std::string& p : args.values("--pending")) pending.push_back(parsePoint(p));
    if (args.has("--seed")) setWorkerSeed(static_cast<std::uint32_t>(args.requiredInt("--seed")));

    Engine engine;
    readBoard() = std::move(board);
    pendingClicks() = std::move(pending);
    setGamePhase(phase);
    setOwnColour(static_cast<PlayerColour>(colour));

    printEngineAnswer(engine, flags, out);
    return 0;
}

}  // namespace ardwyn::cli
