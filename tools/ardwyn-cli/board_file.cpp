#include "tools/ardwyn-cli/board_file.h"

#include <sstream>

#include "tools/ardwyn-cli/cli_args.h"

namespace ardwyn::cli {

namespace {

constexpr int kTerritories = 42;

}  // namespace

TerritoryTable parseBoardText(std::string_view text, const std::string& name) {
    std::istringstream in{std::string(text)};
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
            throw UsageError(name + ":" + std::to_string(lineNumber) +
                             ": expected 'owner armies x y', got " + quoteLine(line));
        if (record.owner < 0 || record.owner > 5)
            throw UsageError(name + ":" + std::to_string(lineNumber) + ": owner must be 0 to 5");
        if (static_cast<int>(table.size()) == kTerritories)
            throw UsageError(name + ":" + std::to_string(lineNumber) +
                             ": more than 42 territories");
        record.number = static_cast<int>(table.size()) + 1;
        table.push_back(record);
    }
    if (static_cast<int>(table.size()) != kTerritories)
        throw UsageError(name + ": " + std::to_string(table.size()) + " territories, expected 42");
    return table;
}

TerritoryTable readBoardFile(const std::string& path) {
    return parseBoardText(readTextFile(path), path);
}

}  // namespace ardwyn::cli
