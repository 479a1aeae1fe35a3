// ardwyn-sim: the assistant on the headless framework, watching or playing
// the simulated game for a stretch of virtual time.
//
//   ardwyn-sim [--autoplay | --monitor] [--minutes N] [--seed S] [--speed 1..10]
//              [--turns N] [--verbose]

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/headless/demo_run.h"

namespace {

bool parseNumber(std::string_view text, long long low, long long high, long long& value) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    value = v;
    return true;
}

int usage() {
    std::cerr << "usage: ardwyn-sim [--autoplay | --monitor] [--minutes N] [--seed S]\n"
                 "                  [--speed 1..10] [--turns N] [--verbose]\n"
                 "Runs the assistant on a simulated desktop with a simulated game for N\n"
                 "minutes of virtual time (default 10) and prints what it sees and does.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ardwyn::DemoOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long n = 0;
        auto next = [&](long long low, long long high) {
            return i + 1 < argc && parseNumber(argv[++i], low, high, n);
        };
        if (arg == "--autoplay") {
            options.autoPlay = true;
        } else if (arg == "--monitor") {
            options.autoPlay = false;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--minutes") {
            if (!next(1, 24 * 60)) return usage();
            options.minutes = static_cast<std::uint32_t>(n);
        } else if (arg == "--seed") {
            if (!next(0, 4294967295LL)) return usage();
            options.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--speed") {
            if (!next(1, 10)) return usage();
            options.playSpeed = static_cast<int>(n);
        } else if (arg == "--turns") {
            if (!next(1, 1000)) return usage();
            options.maxTurns = static_cast<int>(n);
        } else {
            return usage();
        }
    }
    // Settings are looked for beside this program, as the real one does.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::absolute(argv[0], ec);
    if (!ec) options.exePath = self.string();
    const ardwyn::DemoResult result = ardwyn::runDemo(options, std::cout);
    return options.autoPlay && result.clicks == 0 ? 1 : 0;
}
