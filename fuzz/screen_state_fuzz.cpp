// One whole screen-reading pass, as `ardwyn-cli analyse` runs it, on captures
// of every game screen the simulated game draws, with rectangles of them
// painted over, moved or replaced by arbitrary pixels.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/random.h"
#include "board/board_state.h"
#include "fuzz/fuzz_images.h"
#include "imaging/template_library.h"
#include "platform/sim/sim_desktop.h"
#include "screen/capture.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "sim/game_renderer.h"
#include "sim/scenario.h"
#include "sim/sim_browser.h"

namespace {

using namespace ardwyn;

constexpr int kSearchPasses = 6;

// The browser window's capture of a page, as `ardwyn-cli render` makes it.
Image renderedCapture(sim::ScreenKind kind) {
    const sim::Scenario scenario = sim::defaultScenario(kind);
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
    return capture.image();
}

const Image& captureOf(std::size_t index) {
    static std::array<std::optional<Image>, sim::kAllScreenKinds.size()> captures;
    if (!captures[index]) captures[index] = renderedCapture(sim::kAllScreenKinds[index]);
    return *captures[index];
}

// Paints, copies or scribbles over rectangles of the capture.
void mutate(Image& shot, FuzzedDataProvider& input) {
    const int edits = input.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < edits && input.remaining_bytes() > 0; ++i) {
        const auto x = input.ConsumeIntegralInRange<std::int32_t>(0, shot.width() - 1);
        const auto y = input.ConsumeIntegralInRange<std::int32_t>(0, shot.height() - 1);
        const auto w = input.ConsumeIntegralInRange<std::int32_t>(1, 120);
        const auto h = input.ConsumeIntegralInRange<std::int32_t>(1, 120);
        const int kind = input.ConsumeIntegralInRange(0, 2);
        const Colour colour = fuzz::consumeColour(input);
        const auto dx = input.ConsumeIntegralInRange<std::int32_t>(-60, 60);
        const auto dy = input.ConsumeIntegralInRange<std::int32_t>(-60, 60);
        for (std::int32_t py = y; py < std::min(y + h, shot.height()); ++py) {
            for (std::int32_t px = x; px < std::min(x + w, shot.width()); ++px) {
                if (kind == 0) {
                    shot.setPixel(px, py, colour);
                } else if (kind == 1) {
                    const std::int32_t sx = std::clamp(px + dx, 0, shot.width() - 1);
                    const std::int32_t sy = std::clamp(py + dy, 0, shot.height() - 1);
                    shot.setPixel(px, py, shot.pixel(sx, sy));
                } else if (input.remaining_bytes() > 0) {
                    shot.setPixel(px, py, fuzz::consumeColour(input));
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Settings options;
    options.AlwaysPlayAgain = input.ConsumeBool();
    options.JoiningPlayer = input.ConsumeBool();
    options.MissingPlayer = input.ConsumeBool();
    settings() = options;
    seedRandom(1);
    setWorkerSeed(1);
    resetBoardState();

    Image shot;
    if (input.ConsumeIntegralInRange(0, 7) == 0) {
        // Arbitrary pixels of a window just large enough to be searched.
        shot = fuzz::consumeImage(input, 900, 700);
        if (shot.width() < 452 || shot.height() < 402) return 0;
    } else {
        shot = captureOf(
            input.ConsumeIntegralInRange<std::size_t>(0, sim::kAllScreenKinds.size() - 1));
        mutate(shot, input);
    }

    SimDesktop desktop;
    desktop.setScreenSize(Size{std::max(shot.width(), 1920), std::max(shot.height(), 1080)});
    WindowSpec spec;
    spec.className = "ArdwynScreenshot";
    spec.title = "Screenshot";
    spec.rect = WindowRect::at(Point{0, 0}, Size{shot.width(), shot.height()});
    const WindowId window = desktop.createWindow(spec);
    desktop.setCanvas(window, std::move(shot));
    desktop.setForegroundWindow(window);

    static const TemplateLibrary templates = TemplateLibrary::builtIn();
    GameScreen screen(desktop, templates);
    for (int i = 0; i < kSearchPasses && !screen.locateGame(); ++i) {
    }
    (void)screen.readScreenState();
    return 0;
}
