// ardwyn-strength: the move engine's win share against the site's built-in
// players, in the fast mode (the engine's code on the rules engine), after a
// check that the fast mode chooses what the pixel pipeline chooses.
//
//   ardwyn-strength [--seeds N] [--players 2,3,..] [--opponents K,..]
//                   [--first-seed S] [--check N] [--strategy standard|strong|both]

#include <chrono>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/mainjob/command_line.h"
#include "app/mainjob/strength.h"
#include "sim/rules/opponents.h"

namespace {

namespace rules = ardwyn::sim::rules;

using ardwyn::command_line::namesOf;
using ardwyn::command_line::outOfRange;
using ardwyn::command_line::parseNumber;
using ardwyn::command_line::splitList;

void usage(std::ostream& out) {
    out << "usage: ardwyn-strength [--seeds N] [--players 2,3,..] [--opponents K,..]\n"
           "                       [--first-seed S] [--check N]\n"
           "                       [--strategy standard|strong|both]\n"
           "Plays N paired seeds per opponent kind and player count, the engine in\n"
           "every seat in turn, and the same with a random-move player for the floor;\n"
           "prints win shares with 95% confidence intervals against 1/N. Opponent\n"
           "kinds: the site's players (random, greedy, planner, ...) or standard,\n"
           "strong: the assistant with that strategy in the other seats.\n"
           "Ranges: --seeds 1 to 100000 (default 20), --players 2 to 6 each (default\n"
           "all), --first-seed 0 to 4000000000 (default 1), --check 0 to 10000\n"
           "(default 20).\n"
           "Exit status: 0 when measured; 1 when the fast mode chose differently from\n"
           "the pixel pipeline; 2 for a bad option (nothing is played).\n";
}

// The message for a bad option; the exit status 2.
int badOption(const std::string& what) {
    return ardwyn::command_line::badOption("ardwyn-strength", what);
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 20;
    long long firstSeed = 1;
    int check = 20;
    std::vector<int> players{2, 3, 4, 5, 6};
    std::vector<ardwyn::strength::Opponents> kinds;
    for (const rules::OpponentKind kind : rules::kOpponentKinds) kinds.emplace_back(kind);
    std::vector<ardwyn::EngineStrategy> strategies{ardwyn::EngineStrategy::Standard};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        }
        if (!arg.starts_with("--"))
            return badOption("unexpected argument '" + std::string(arg) + "'");
        if (i + 1 >= argc) return badOption(std::string(arg) + " needs a value");
        const std::string_view value = argv[++i];
        long long n = 0;
        if (arg == "--seeds") {
            if (!parseNumber(value, 1, 100000, n))
                return badOption(outOfRange(arg, 1, 100000, value));
            seeds = static_cast<int>(n);
        } else if (arg == "--first-seed") {
            if (!parseNumber(value, 0, 4000000000LL, n))
                return badOption(outOfRange(arg, 0, 4000000000LL, value));
            firstSeed = n;
        } else if (arg == "--check") {
            if (!parseNumber(value, 0, 10000, n))
                return badOption(outOfRange(arg, 0, 10000, value));
            check = static_cast<int>(n);
        } else if (arg == "--players") {
            players.clear();
            for (const std::string_view item : splitList(value)) {
                if (!parseNumber(item, 2, 6, n)) return badOption(outOfRange(arg, 2, 6, item));
                players.push_back(static_cast<int>(n));
            }
            if (players.empty()) return badOption("--players needs at least one count");
        } else if (arg == "--opponents") {
            kinds.clear();
            for (const std::string_view item : splitList(value)) {
                const auto kind = ardwyn::strength::parseOpponents(item);
                if (!kind) {
                    return badOption("--opponents: '" + std::string(item) +
                                     "' is no opponent kind (" +
                                     namesOf(rules::kOpponentKinds, rules::opponentKindName) +
                                     ", standard, strong)");
                }
                kinds.push_back(*kind);
            }
            if (kinds.empty()) return badOption("--opponents needs at least one kind");
        } else if (arg == "--strategy") {
            const auto strategy = ardwyn::strength::parseStrategy(value);
            if (value == "both") {
                strategies = {ardwyn::EngineStrategy::Standard, ardwyn::EngineStrategy::Strong};
            } else if (strategy) {
                strategies = {*strategy};
            } else {
                return badOption("--strategy must be standard, strong or both, not '" +
                                 std::string(value) + "'");
            }
        } else {
            return badOption("unknown option " + std::string(arg));
        }
    }

    for (const ardwyn::EngineStrategy strategy : strategies) {
        std::vector<std::string> differences;
        const int compared =
            ardwyn::strength::checkAgainstPixels(check, 4242, differences, strategy);
        std::cout << "fast mode against the pixel pipeline ("
                  << ardwyn::strength::strategyName(strategy) << "): " << compared << " positions, "
                  << differences.size() << " different\n";
        for (const std::string& d : differences) std::cout << "  " << d << '\n';
        if (!differences.empty()) return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::vector<ardwyn::strength::StrengthRow>> tables;
    for (const ardwyn::EngineStrategy strategy : strategies) {
        tables.push_back(ardwyn::strength::measure(
            kinds, players, seeds, static_cast<std::uint32_t>(firstSeed), strategy));
    }
    if (tables.size() == 2) {
        ardwyn::strength::writeComparison(tables[0], tables[1], std::cout);
    } else {
        std::cout << "strategy: " << ardwyn::strength::strategyName(strategies.front()) << '\n';
        ardwyn::strength::writeTable(tables.front(), std::cout);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "real time: " << static_cast<int>(seconds + 0.5) << " s\n";
    return 0;
}
