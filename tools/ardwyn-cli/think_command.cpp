// think: runs the move engine on a board file, as the supervisor would.

#include <fstream>
#include <ostream>
#include <sstream>

#include "board/board_state.h"
#include "board/engine.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"
#include "tools/ardwyn-cli/engine_answer.h"

namespace ardwyn::cli {

namespace {

constexpr int kTerritories = 42;

// 42 lines "owner armies x y" in territory order; blank lines and lines
// starting with '#' are skipped.
TerritoryTable readBoardFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw UsageError(path + ": cannot be read");
    TerritoryTable table;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        mainType record;
        std::string rest;
        if (!(fields >> record.owner >> record.armies >> record.x >> record.y) || (fields >> rest))
            throw UsageError(path + ":" + std::to_string(lineNumber) +
                             ": expected 'owner armies x y', got '" + line + "'");
        if (record.owner < 0 || record.owner > 5)
            throw UsageError(path + ":" + std::to_string(lineNumber) + ": owner must be 0 to 5");
        if (static_cast<int>(table.size()) == kTerritories)
            throw UsageError(path + ":" + std::to_string(lineNumber) +
                             ": more than 42 territories");
        record.number = static_cast<int>(table.size()) + 1;
        table.push_back(record);
    }
    if (static_cast<int>(table.size()) != kTerritories)
        throw UsageError(path + ": " + std::to_string(table.size()) + " territories, expected 42");
    return table;
}

}  // namespace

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
