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

namespace {

namespace rules = ardwyn::sim::rules;

using ardwyn::command_line::parseNumber;
using ardwyn::command_line::splitList;

int usage() {
    std::cerr << "usage: ardwyn-strength [--seeds N] [--players 2,3,..] [--opponents K,..]\n"
                 "                       [--first-seed S] [--check N]\n"
                 "                       [--strategy standard|strong|both]\n"
                 "Plays N paired seeds per opponent kind and player count, the engine in\n"
                 "every seat in turn, and the same with a random-move player for the floor;\n"
                 "prints win shares with 95% confidence intervals against 1/N. Opponent\n"
                 "kinds: the site's players (random, greedy, planner, ...) or standard,\n"
                 "strong: the assistant with that strategy in the other seats.\n";
    return 2;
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
        const bool hasValue = i + 1 < argc;
        long long n = 0;
        if (arg == "--seeds" && hasValue && parseNumber(argv[++i], 1, 100000, n)) {
            seeds = static_cast<int>(n);
        } else if (arg == "--first-seed" && hasValue &&
                   parseNumber(argv[++i], 0, 4000000000LL, n)) {
            firstSeed = n;
        } else if (arg == "--check" && hasValue && parseNumber(argv[++i], 0, 10000, n)) {
            check = static_cast<int>(n);
        } else if (arg == "--players" && hasValue) {
            players.clear();
            for (const std::string_view item : splitList(argv[++i])) {
                if (!parseNumber(item, 2, 6, n)) return usage();
                players.push_back(static_cast<int>(n));
            }
        } else if (arg == "--opponents" && hasValue) {
            kinds.clear();
            for (const std::string_view item : splitList(argv[++i])) {
                const auto kind = ardwyn::strength::parseOpponents(item);
                if (!kind) return usage();
                kinds.push_back(*kind);
            }
        } else if (arg == "--strategy" && hasValue) {
            const std::string_view name = argv[++i];
            const auto strategy = ardwyn::strength::parseStrategy(name);
            if (name == "both") {
                strategies = {ardwyn::EngineStrategy::Standard, ardwyn::EngineStrategy::Strong};
            } else if (strategy) {
                strategies = {*strategy};
            } else {
                return usage();
            }
        } else {
            return usage();
        }
    }
    if (players.empty() || kinds.empty()) return usage();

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
