// render: draws a game page inside a simulated browser and writes the
// browser window's capture, as the assistant would capture the live game.

#include <cstdint>
#include <ostream>
#include <sstream>

#include "imaging/bmp.h"
#include "platform/sim/sim_desktop.h"
#include "screen/capture.h"
#include "sim/game_renderer.h"
#include "sim/scenario_file.h"
#include "sim/sim_browser.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"

namespace ardwyn::cli {

namespace {

constexpr int kMinPageSide = 64;
constexpr int kMaxPageSide = 4096;
// Page positions are offset by a few hundred pixels while drawing; this
// keeps every sum far from overflowing.
constexpr int kMaxAnchorReach = 10000;

sim::Scenario scenarioFromFile(const std::string& path, const sim::Scenario& base) {
    std::istringstream in(readTextFile(path));
    std::string error;
    auto scenario = sim::readScenario(in, base, &error);
    if (!scenario) throw UsageError(path + ": " + error);
    return *scenario;
}

}  // namespace

int runRender(const Words& words, std::ostream& out) {
    const Args args(words, {"--screen", "--scenario", "--anchor", "--size", "--out"}, {});
    args.expectPositionals(0);
    const auto kind = sim::parseScreenKind(args.value("--screen"));
    if (!kind) throw UsageError("--screen: unknown screen '" + args.value("--screen") + "'");
    const std::string& outPath = args.value("--out");

    sim::Scenario scenario = sim::defaultScenario(*kind);
    if (args.has("--scenario")) scenario = scenarioFromFile(args.value("--scenario"), scenario);
    if (args.has("--size")) {
        const Point size = parsePoint(args.value("--size"));
        if (size.x < kMinPageSide || size.y < kMinPageSide || size.x > kMaxPageSide ||
            size.y > kMaxPageSide) {
            throw UsageError("--size: each side must be 64 to 4096 pixels");
        }
        scenario.pageSize = Size{size.x, size.y};
    }
    if (args.has("--anchor")) {
        scenario.anchor = parsePoint(args.value("--anchor"));
        const auto inReach = [](std::int32_t v) {
            return v >= -kMaxAnchorReach && v <= kMaxAnchorReach;
        };
        if (!inReach(scenario.anchor.x) || !inReach(scenario.anchor.y)) {
            throw UsageError("--anchor: each coordinate must lie within -10000 to 10000");
        }
    }

    SimDesktop desktop;
    desktop.setScreenSize(
        Size{scenario.pageSize.width + 2 * sim::kBrowserBorder + 1,
             scenario.pageSize.height + sim::kBrowserTopFrame + sim::kBrowserBorder + 1});
    sim::SimBrowserOptions options;
    options.topLeft = Point{0, 0};
    options.pageSize = scenario.pageSize;
    sim::SimBrowser browser(desktop, options);
    browser.showPage(sim::renderPage(scenario));
    Capture capture(desktop);
    capture.captureWindow(browser.window());

    std::string error;
    if (!writeBmp(outPath, capture.image(), &error)) throw UsageError(outPath + ": " + error);
    const Point anchor = sim::SimBrowser::pageToWindow(scenario.anchor);
    out << "size: " << capture.image().width() << ' ' << capture.image().height() << '\n'
        << "anchor: " << anchor.x << ' ' << anchor.y << '\n';
    return 0;
}

}  // namespace ardwyn::cli
