// ardwyn-sim: the assistant on the headless framework plays whole games of
// the simulated site, checked against the game's truth.
//
//   ardwyn-sim [--games N] [--seed S] [--players 2..6] [--opponents K,K..]
//              [--speed 1..10] [--realism on|off] [--faults F,F..|all|random]
//              [--strategy standard|strong] [--turns N] [--game-minutes N]
//              [--settled on|off] [--cover PCT] [--two-step PCT] [--out DIR] [--quiet]
//              [--second-screen PERCENT[,left]]

#include <unistd.h>

#include <atomic>
#include <csignal>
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
#include "platform/running_program.h"
#include "settings/settings.h"
#include "sim/rules/opponents.h"

namespace {

using ardwyn::command_line::namesOf;
using ardwyn::command_line::outOfRange;
using ardwyn::command_line::parseNumber;
using ardwyn::command_line::splitList;

// The signal that asked the run to stop, or 0. Lock-free, so the handler
// may set it.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onStopSignal(int signal) {
    stopSignal.store(signal);
    // A second Ctrl-C ends the program at once.
    std::signal(signal, SIG_DFL);
}

void usage(std::ostream& out) {
    out << "usage: ardwyn-sim [--games N] [--seed S] [--players 2..6] [--opponents K,K..]\n"
           "                  [--speed 1..10] [--realism on|off] [--faults F,F..|all|random]\n"
           "                  [--strategy standard|strong] [--turns N] [--game-minutes N]\n"
           "                  [--settled on|off] [--cover PCT] [--two-step PCT] [--out DIR]\n"
           "                  [--quiet]\n"
           "                  [--second-screen PERCENT[,left]]\n"
           "Plays whole games of the simulated site with the assistant, checks every\n"
           "reading pass and every click against the game's truth, and prints a summary.\n"
           "Play speed: 1 is the fastest (a play step every 0.3 s), 10 the slowest (every\n"
           "3 s); default 1. Strategy: the move engine's chooser, as the options\n"
           "dialog's Strategy sets it (default standard). The progress line shows each colour's "
           "territories/armies\n"
           "(\"Blue 11/33\": 11 territories, 33 armies in all); \"(you)\" marks the assistant.\n"
           "Opponent kinds: random, greedy, planner, expert. Faults: covered, moved, resized,\n"
           "minimised, front, held, dialog, reopened. The output folder (default ardwyn-sim-out)\n"
           "receives PNG snapshots, report.html and the capture of every misread.\n"
           "A game still running after --game-minutes of virtual time (default 240) is a\n"
           "stall. --settled on acts only on a settled page. --cover sets the share of\n"
           "presses after which a notice covers a corner of the page (until a later press\n"
           "closes it or 4 to 8 s pass), --two-step that of late redraws drawn in two steps.\n"
           "Ctrl-C (SIGINT) or SIGTERM stops the run after the current pass; the summary\n"
           "and the report then cover what was played.\n"
           "Exit status: 0 when all went well; 1 on any misread, misdirected click or\n"
           "stall, or when a file of the output folder could not be written; 2 for a bad\n"
           "option or an output folder that cannot be written (nothing is played); 128+N\n"
           "when stopped by signal N.\n";
}

// The message for a bad option; the exit status 2.
int badOption(const std::string& what) {
    return ardwyn::command_line::badOption("ardwyn-sim", what);
}

}  // namespace

int main(int argc, char** argv) {
    ardwyn::MainJobOptions options;
    bool randomFaults = false;
    options.outputFolder = "ardwyn-sim-out";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        }
        if (arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (!arg.starts_with("--"))
            return badOption("unexpected argument '" + std::string(arg) + "'");
        if (i + 1 >= argc) return badOption(std::string(arg) + " needs a value");
        const std::string_view value = argv[++i];
        // A whole number of the option's range, or the message naming both.
        long long n = 0;
        std::string wrong;
        auto number = [&](long long low, long long high) {
            if (parseNumber(value, low, high, n)) return true;
            wrong = outOfRange(arg, low, high, value);
            return false;
        };
        if (arg == "--games") {
            if (!number(1, 100000)) return badOption(wrong);
            options.games = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!number(0, 4294967295LL)) return badOption(wrong);
            options.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--players") {
            if (!number(2, 6)) return badOption(wrong);
            options.players = static_cast<int>(n);
        } else if (arg == "--speed") {
            if (!number(1, 10)) return badOption(wrong);
            options.playSpeed = static_cast<int>(n);
        } else if (arg == "--game-minutes") {
            if (!number(1, 24 * 60)) return badOption(wrong);
            options.gameLimitMs = static_cast<std::uint32_t>(n) * 60u * 1000u;
        } else if (arg == "--turns") {
            if (!number(1, 100000)) return badOption(wrong);
            options.maxTurns = static_cast<int>(n);
        } else if (arg == "--opponents") {
            options.opponents.clear();
            for (const std::string_view name : splitList(value)) {
                const auto kind = ardwyn::sim::rules::parseOpponentKind(name);
                if (!kind) {
                    return badOption("--opponents: '" + std::string(name) +
                                     "' is no opponent kind (" +
                                     namesOf(ardwyn::sim::rules::kOpponentKinds,
                                             ardwyn::sim::rules::opponentKindName) +
                                     ")");
                }
                options.opponents.push_back(*kind);
            }
            if (options.opponents.empty()) return badOption("--opponents needs at least one kind");
        } else if (arg == "--strategy") {
            if (value != "standard" && value != "strong") {
                return badOption("--strategy must be standard or strong, not '" +
                                 std::string(value) + "'");
            }
            options.strategy =
                value == "strong" ? ardwyn::kStrategyStrong : ardwyn::kStrategyStandard;
        } else if (arg == "--realism") {
            if (value != "on" && value != "off") {
                return badOption("--realism must be on or off, not '" + std::string(value) + "'");
            }
            options.realism = value == "on";
        } else if (arg == "--settled") {
            if (value != "on" && value != "off") {
                return badOption("--settled must be on or off, not '" + std::string(value) + "'");
            }
            options.settledPage = value == "on";
        } else if (arg == "--cover") {
            if (!number(0, 100)) return badOption(wrong);
            options.coverPercent = static_cast<int>(n);
        } else if (arg == "--two-step") {
            if (!number(0, 100)) return badOption(wrong);
            options.twoStepPercent = static_cast<int>(n);
        } else if (arg == "--faults") {
            options.faults.clear();
            if (value == "all") {
                options.faults.assign(std::begin(ardwyn::kAllFaults), std::end(ardwyn::kAllFaults));
            } else if (value == "random") {
                randomFaults = true;
            } else if (value != "none") {
                for (const std::string_view name : splitList(value)) {
                    const auto kind = ardwyn::parseFault(name);
                    if (!kind) {
                        return badOption("--faults: '" + std::string(name) + "' is no fault (" +
                                         namesOf(ardwyn::kAllFaults, ardwyn::faultName) +
                                         ", or all, random, none)");
                    }
                    options.faults.push_back(*kind);
                }
            }
        } else if (arg == "--second-screen") {
            // The browser plays on a second screen at this scale, right of
            // the primary one or, with ",left", left of it.
            std::string_view percent = value;
            constexpr std::string_view kLeft = ",left";
            options.secondScreenLeft = percent.ends_with(kLeft);
            if (options.secondScreenLeft) percent.remove_suffix(kLeft.size());
            if (!parseNumber(percent, 50, 500, n)) {
                return badOption(
                    "--second-screen must be 50 to 500 (percent), optionally with "
                    "',left', not '" +
                    std::string(value) + "'");
            }
            options.secondScreenPercent = static_cast<int>(n);
        } else if (arg == "--out") {
            if (value.empty()) return badOption("--out needs a folder name, not ''");
            options.outputFolder = value;
        } else {
            return badOption("unknown option " + std::string(arg));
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
    // Settings and templates are looked for beside this program, where it
    // really lies (also when started through PATH or a link), as the real
    // one does.
    if (const auto self = ardwyn::runningProgramPath()) {
        options.exePath = self->string();
    } else {
        std::error_code ec;
        const std::filesystem::path named = std::filesystem::absolute(argv[0], ec);
        if (!ec) options.exePath = named.string();
    }
    // A run whose files cannot be kept is refused before anything is played.
    if (const std::string why = ardwyn::prepareOutputFolder(options.outputFolder); !why.empty()) {
        std::cerr << "ardwyn-sim: cannot write to the output folder " << options.outputFolder
                  << ": " << why << '\n';
        return 2;
    }
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    options.stopRequested = [] { return stopSignal.load() != 0; };

    const ardwyn::MainJobSummary summary = ardwyn::runMainJob(options, std::cout);
    ardwyn::writeSummary(summary, std::cout);
    std::string error;
    const bool reported = ardwyn::writeRunReport(options, summary, options.outputFolder, &error);
    if (reported) {
        std::cout << "report: "
                  << (std::filesystem::path(options.outputFolder) / "report.html").string() << '\n';
    } else {
        std::cerr << "ardwyn-sim: " << error << '\n';
    }
    if (summary.failed() || !reported || !summary.unwritten.empty()) return 1;
    return summary.interrupted ? 128 + stopSignal.load() : 0;
}
