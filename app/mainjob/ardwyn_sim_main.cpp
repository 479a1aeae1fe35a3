// ardwyn-sim: the assistant on the headless framework plays whole games of
// the simulated site, checked against the game's truth.
//
//   ardwyn-sim [--games N] [--seed S] [--players 2..6] [--opponents K,K..]
//              [--speed 1..10] [--realism on|off] [--faults F,F..|all|random]
//              [--strategy standard|strong] [--turns N] [--game-minutes N]
//              [--out DIR] [--quiet]

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/mainjob/command_line.h"
#include "app/mainjob/main_job.h"
#include "app/mainjob/run_report.h"
#include "settings/settings.h"
#include "sim/rules/opponents.h"

namespace {

using ardwyn::command_line::parseNumber;
using ardwyn::command_line::splitList;

int usage() {
    std::cerr
        << "usage: ardwyn-sim [--games N] [--seed S] [--players 2..6] [--opponents K,K..]\n"
           "                  [--speed 1..10] [--realism on|off] [--faults F,F..|all|random]\n"
           "                  [--strategy standard|strong] [--turns N] [--game-minutes N]\n"
           "                  [--out DIR] [--quiet]\n"
           "Plays whole games of the simulated site with the assistant, checks every\n"
           "reading pass and every click against the game's truth, and prints a summary.\n"
           "Play speed: 1 is the fastest (a play step every 0.3 s), 10 the slowest (every\n"
           "3 s); default 1. Strategy: the move engine's chooser, as the options\n"
           "dialog's Strategy sets it (default standard). The progress line shows each colour's "
           "territories/armies\n"
           "(\"Blue 11/33\": 11 territories, 33 armies in all); \"(you)\" marks the assistant.\n"
           "Opponent kinds: random, greedy, planner. Faults: covered, moved, resized,\n"
           "minimised, front, held, dialog, reopened. The output folder (default ardwyn-sim-out)\n"
           "receives PNG snapshots, report.html and the capture of every misread.\n"
           "A game still running after --game-minutes of virtual time (default 240) is a\n"
           "stall. Exit status 1 on any misread, misdirected click or stall.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ardwyn::MainJobOptions options;
    bool randomFaults = false;
    options.outputFolder = "ardwyn-sim-out";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long n = 0;
        const bool hasValue = i + 1 < argc;
        auto number = [&](long long low, long long high) {
            return hasValue && parseNumber(argv[++i], low, high, n);
        };
        if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--games") {
            if (!number(1, 100000)) return usage();
            options.games = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!number(0, 4294967295LL)) return usage();
            options.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--players") {
            if (!number(2, 6)) return usage();
            options.players = static_cast<int>(n);
        } else if (arg == "--speed") {
            if (!number(1, 10)) return usage();
            options.playSpeed = static_cast<int>(n);
        } else if (arg == "--game-minutes") {
            if (!number(1, 24 * 60)) return usage();
            options.gameLimitMs = static_cast<std::uint32_t>(n) * 60u * 1000u;
        } else if (arg == "--turns") {
            if (!number(1, 100000)) return usage();
            options.maxTurns = static_cast<int>(n);
        } else if (arg == "--opponents" && hasValue) {
            options.opponents.clear();
            for (const std::string_view name : splitList(argv[++i])) {
                const auto kind = ardwyn::sim::rules::parseOpponentKind(name);
                if (!kind) return usage();
                options.opponents.push_back(*kind);
            }
            if (options.opponents.empty()) return usage();
        } else if (arg == "--strategy" && hasValue) {
            const std::string_view value = argv[++i];
            if (value != "standard" && value != "strong") return usage();
            options.strategy =
                value == "strong" ? ardwyn::kStrategyStrong : ardwyn::kStrategyStandard;
        } else if (arg == "--realism" && hasValue) {
            const std::string_view value = argv[++i];
            if (value != "on" && value != "off") return usage();
            options.realism = value == "on";
        } else if (arg == "--faults" && hasValue) {
            const std::string_view value = argv[++i];
            options.faults.clear();
            if (value == "all") {
                options.faults.assign(std::begin(ardwyn::kAllFaults), std::end(ardwyn::kAllFaults));
            } else if (value == "random") {
                randomFaults = true;
            } else if (value != "none") {
                for (const std::string_view name : splitList(value)) {
                    const auto kind = ardwyn::parseFault(name);
                    if (!kind) return usage();
                    options.faults.push_back(*kind);
                }
            }
        } else if (arg == "--out" && hasValue) {
            options.outputFolder = argv[++i];
        } else {
            return usage();
        }
    }
    if (randomFaults) {
        // A fault of a kind drawn from the seed, 20 seconds to 3 minutes
        // (virtual) after the one before, for as long as the run lasts.
        std::mt19937 draw(options.seed ^ 0x5eedfa17u);
        constexpr std::size_t kinds = std::size(ardwyn::kAllFaults);
        options.faults.clear();
        options.faultGapsMs.clear();
        for (int i = 0; i < 2000; ++i) {
            options.faults.push_back(ardwyn::kAllFaults[draw() % kinds]);
            options.faultGapsMs.push_back(20'000u + draw() % 160'001u);
        }
    }
    options.progressInPlace = isatty(STDOUT_FILENO) != 0;
    // Settings are looked for beside this program, as the real one does.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::absolute(argv[0], ec);
    if (!ec) options.exePath = self.string();

    const ardwyn::MainJobSummary summary = ardwyn::runMainJob(options, std::cout);
    ardwyn::writeSummary(summary, std::cout);
    if (!options.outputFolder.empty()) {
        std::string error;
        if (ardwyn::writeRunReport(options, summary, options.outputFolder, &error)) {
            std::cout << "report: "
                      << (std::filesystem::path(options.outputFolder) / "report.html").string()
                      << '\n';
        } else {
            std::cerr << "ardwyn-sim: " << error << '\n';
        }
    }
    return summary.failed() ? 1 : 0;
}
