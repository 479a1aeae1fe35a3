// One screen-reading pass of the assistant on captures of every game screen
// the simulated game draws, with rectangles of them painted over, moved or
// replaced by arbitrary pixels, or on arbitrary pixels of the smallest window
// taken for the game. Most passes of a running assistant track the area found
// on the pass before and search near its anchor only; the others sweep one
// region of the window. Each input runs one such pass, either kind.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "base/random.h"
#include "board/board_state.h"
#include "fuzz/fuzz_images.h"
#include "imaging/primitives.h"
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

// The smallest capture of a window taken for the game.
constexpr Size kSmallestShot{452, 402};
// Regions swept by the search of an untracked area.
constexpr int kSearchRegions = 6;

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

// Where the search finds the page's anchor, in window coordinates.
Point anchorOf(std::size_t index) {
    const Point page = sim::defaultScenario(sim::kAllScreenKinds[index]).anchor;
    return page.translated(sim::SimBrowser::pageOffset().x, sim::SimBrowser::pageOffset().y);
}

// Arbitrary pixels, from a few colours so that matches are likely, written
// over every pixel of `shot` (the smallest window's size).
void drawArbitraryShot(Image& shot, FuzzedDataProvider& input) {
    Colour palette[4];
    for (Colour& c : palette) c = fuzz::consumeColour(input);
    for (std::int32_t y = 0; y < shot.height(); ++y) {
        Colour* row = shot.scanline(y);
        for (std::int32_t x = 0; x < shot.width(); ++x) {
            row[x] = input.remaining_bytes() > 0
                         ? palette[input.ConsumeIntegral<std::uint8_t>() & 3]
                         : palette[0];
        }
    }
}

// A desktop whose screen is the shot itself: one window covers it from
// (0, 0), and a capture of that window is the shot. Composing the screen
// pixel by pixel, a new desktop with a window canvas for every input, and
// even one copy of the shot per input cost more than the reading under test:
// the capture is lent the shot's pixels and hands them back after the pass.
// The reading changes nothing on this desktop (its window is no browser: no
// zoom reset, no resize), so one desktop per window size serves every input.
class ShotDesktop final : public SimDesktop {
  public:
    explicit ShotDesktop(Size size) : size_(size) {
        setScreenSize(Size{std::max(size.width, 1920), std::max(size.height, 1080)});
        WindowSpec spec;
        spec.className = "ArdwynScreenshot";
        spec.title = "Screenshot";
        // A capture takes the window's right and bottom edges too.
        spec.rect = WindowRect::at(Point{0, 0}, Size{size.width - 1, size.height - 1});
        window_ = createWindow(spec);
        setForegroundWindow(window_);
    }

    [[nodiscard]] WindowId window() const { return window_; }
    void show(Image& shot) {
        shot_ = &shot;
        lent_ = false;
    }
    // After the pass: the shot's pixels back from the capture they were lent to.
    void takeBack(Capture& capture) {
        if (lent_) *shot_ = capture.release();
        lent_ = false;
    }

    [[nodiscard]] Image captureScreen(const Rect& inclusive) const override {
        // A pass takes one capture of the game window and reads the rest out
        // of it; anything else would read a lent shot.
        if (lent_) std::abort();
        if (inclusive != Rect{0, 0, size_.width - 1, size_.height - 1})
            return cutRegion(*shot_, inclusive);
        lent_ = true;
        return std::move(*shot_);
    }

  private:
    Size size_;
    Image* shot_ = nullptr;
    mutable bool lent_ = false;
    WindowId window_ = kNoWindow;
};

ShotDesktop& desktopFor(const Image& shot) {
    static ShotDesktop smallest(kSmallestShot);
    static ShotDesktop page(Size{captureOf(0).width(), captureOf(0).height()});
    return shot.width() == kSmallestShot.width ? smallest : page;
}

// One capture of each screen kind, painted over by one input and mended
// afterwards: copying the whole capture for every input cost more than the
// reading under test, so only the rectangles an input touched are restored.
class EditedCapture {
  public:
    Image& begin(std::size_t kind) {
        if (!edited_[kind]) edited_[kind] = captureOf(kind);
        kind_ = kind;
        return *edited_[kind];
    }
    void touched(const Rect& rect) { touched_.push_back(rect); }
    void mend() {
        Image& shot = *edited_[kind_];
        const Image& clean = captureOf(kind_);
        for (const Rect& r : touched_) {
            for (std::int32_t y = r.top; y <= r.bottom; ++y)
                std::copy(clean.scanline(y) + r.left, clean.scanline(y) + r.right + 1,
                          shot.scanline(y) + r.left);
        }
        touched_.clear();
    }

  private:
    std::array<std::optional<Image>, sim::kAllScreenKinds.size()> edited_;
    std::vector<Rect> touched_;
    std::size_t kind_ = 0;
};

// Paints, copies or scribbles over rectangles of the capture.
void mutate(EditedCapture& edits, Image& shot, FuzzedDataProvider& input) {
    const int count = input.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        const auto x = input.ConsumeIntegralInRange<std::int32_t>(0, shot.width() - 1);
        const auto y = input.ConsumeIntegralInRange<std::int32_t>(0, shot.height() - 1);
        const auto w = input.ConsumeIntegralInRange<std::int32_t>(1, 120);
        const auto h = input.ConsumeIntegralInRange<std::int32_t>(1, 120);
        const int kind = input.ConsumeIntegralInRange(0, 2);
        const Colour colour = fuzz::consumeColour(input);
        const auto dx = input.ConsumeIntegralInRange<std::int32_t>(-60, 60);
        const auto dy = input.ConsumeIntegralInRange<std::int32_t>(-60, 60);
        const std::int32_t right = std::min(x + w, shot.width()) - 1;
        const std::int32_t bottom = std::min(y + h, shot.height()) - 1;
        edits.touched(Rect{x, y, right, bottom});
        for (std::int32_t py = y; py <= bottom; ++py) {
            for (std::int32_t px = x; px <= right; ++px) {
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

    static EditedCapture edited;
    static Image arbitrary(kSmallestShot.width, kSmallestShot.height);
    Image* shot = &arbitrary;
    std::optional<Point> anchor;
    if (input.ConsumeIntegralInRange(0, 7) == 0) {
        drawArbitraryShot(arbitrary, input);
    } else {
        const auto kind =
            input.ConsumeIntegralInRange<std::size_t>(0, sim::kAllScreenKinds.size() - 1);
        Image& page = edited.begin(kind);
        anchor = anchorOf(kind);
        mutate(edited, page, input);
        shot = &page;
    }
    ShotDesktop& desktop = desktopFor(*shot);
    desktop.show(*shot);

    static const TemplateLibrary templates = TemplateLibrary::builtIn();
    GameScreen screen(desktop, templates);
    SearchState& search = screen.search;
    if (anchor && input.ConsumeIntegralInRange(0, 7) != 0) {
        // Tracked: the pass before found the anchor here, or a few pixels off.
        search.areaTracked = true;
        search.lastAnchorHit = anchor->translated(input.ConsumeIntegralInRange(-8, 8),
                                                  input.ConsumeIntegralInRange(-8, 8));
        search.lastWindowRect = desktop.windowRect(desktop.window());
        search.lastSearchWindow = desktop.window();
    } else {
        // Untracked: this pass sweeps region 1 to 6.
        search.searchCycle = input.ConsumeIntegralInRange(0, kSearchRegions - 1);
    }
    (void)screen.readScreenState();
    desktop.takeBack(screen.capture);
    if (anchor) edited.mend();
    return 0;
}
