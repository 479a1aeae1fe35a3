// Screen reading: one full pass on a tracked board screen (every detector
// the pass runs and all 42 labels, the capture taken once beforehand), the
// capture alone for comparison, and one untracked search region of a large
// window that shows no game.

#ifdef ARDWYN_HAVE_SIM

#include <benchmark/benchmark.h>

#include "base/random.h"
#include "board/board_state.h"
#include "imaging/template_library.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "sim/game_renderer.h"
#include "sim/sim_browser.h"

namespace ardwyn {
namespace {

const TemplateLibrary& templates() {
    static const TemplateLibrary library = TemplateLibrary::builtIn();
    return library;
}

// A board in the attack phase with the small green button: the pass runs
// the three dialog detectors, the green button, brown bar, panel, phase,
// attack button and colour detectors, and reads all 42 labels.
sim::Scenario attackBoard() {
    sim::Scenario s = sim::defaultScenario(sim::ScreenKind::Board);
    s.phase = 2;
    s.smallGreenButton = true;
    return s;
}

struct TrackedBoard {
    TrackedBoard() {
        resetBoardState();
        settings() = Settings{};
        seedRandom(1);
        browser.showPage(sim::renderPage(attackBoard()));
        desktop.setForegroundWindow(browser.window());
        for (int i = 0; i < 6 && !screen.locateGame(); ++i) {
        }
        (void)screen.readScreenState();
    }
    SimDesktop desktop;
    sim::SimBrowser browser{desktop};
    GameScreen screen{desktop, templates()};
};

void BM_TrackedBoardPass(benchmark::State& state) {
    TrackedBoard board;
    board.screen.reuseCapture = true;
    for (auto _ : state) {
        const ElementFlags flags = board.screen.readScreenState();
        benchmark::DoNotOptimize(flags);
    }
    if (readBoard().size() != static_cast<std::size_t>(kTerritoryCount) || gamePhase() != 2) {
        state.SkipWithError("the board was not read");
    }
}
BENCHMARK(BM_TrackedBoardPass)->Unit(benchmark::kMicrosecond);

void BM_TrackedBoardPassWithCapture(benchmark::State& state) {
    TrackedBoard board;
    for (auto _ : state) {
        const ElementFlags flags = board.screen.readScreenState();
        benchmark::DoNotOptimize(flags);
    }
}
BENCHMARK(BM_TrackedBoardPassWithCapture)->Unit(benchmark::kMicrosecond);

// One pass of the search without a lead in a 1280 x 1024 window that shows
// no game: the home icon and every mode template are looked for in one
// region. The six regions of the cycle are taken in turn.
void BM_UntrackedSearchRegion(benchmark::State& state) {
    resetBoardState();
    settings() = Settings{};
    SimDesktop desktop;
    WindowSpec spec;
    spec.className = "SomeBrowserFrame";
    spec.title = "News";
    spec.rect = WindowRect{0, 0, 1280, 1024};
    const WindowId window = desktop.createWindow(spec);
    Image page(1281, 1025, colours::white);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            page.setPixel(x, y,
                          Colour::fromRgb(static_cast<std::uint8_t>((x * 7 + y) & 0xFF),
                                          static_cast<std::uint8_t>((y * 3) & 0xFF),
                                          static_cast<std::uint8_t>((x ^ y) & 0xFF)));
        }
    }
    desktop.setCanvas(window, std::move(page));
    GameScreen screen(desktop, templates());
    screen.gameWindow = window;
    screen.capture.captureWindow(window);
    screen.reuseCapture = true;
    for (auto _ : state) {
        const bool found = screen.locateGame();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_UntrackedSearchRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ardwyn

#endif  // ARDWYN_HAVE_SIM
