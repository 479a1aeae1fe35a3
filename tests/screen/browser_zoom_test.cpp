// Zooming the browser to one page pixel per screen pixel on monitors of any
// scale, and zooming it anew when it is dragged to a monitor of another one.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/template_library.h"
#include "platform/sim/sim_desktop.h"
#include "screen/browser_zoom.h"
#include "screen/game_screen.h"

namespace ardwyn {
namespace {

TEST(OneToOneZoom, StepsForEachScaleOrNoneWhereNoLevelFits) {
    struct Case {
        std::int32_t dpi;
        std::optional<int> steps;
    };
    const Case cases[] = {
        {96, 0},              // 100%: Ctrl+0 alone
        {120, -2},            // 125%: 80%
        {144, -4},            // 150%: 66 2/3%
        {192, -5},            // 200%: 50%
        {288, -6},            // 300%: 33 1/3%
        {48, 5},              // 50%: 200%
        {168, std::nullopt},  // 175%: 57.1% is no level
        {216, std::nullopt},  // 225%
        {240, std::nullopt},  // 250%: 40%
        {336, std::nullopt},  // 350%
        {0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(oneToOneZoomSteps(c.dpi), c.steps) << c.dpi;
}

TEST(OneToOneZoom, StatusNamesTheScaleAndTheNearestOneThatWorks) {
    struct Case {
        std::int32_t dpi;
        const char* text;
    };
    const Case cases[] = {
        {168, "Scale 175%: set 150%"},
        {216, "Scale 225%: set 200%"},
        {240, "Scale 250%: set 200%"},
        {336, "Scale 350%: set 300%"},
        {432, "Scale 450%: set 400%"},
        {72, "Scale 75%: set 100%"},  // none below: the smallest above
    };
    for (const Case& c : cases) EXPECT_EQ(noOneToOneZoomText(c.dpi), c.text) << c.dpi;
}

KeyInput down(std::uint16_t key) {
    return {key, false};
}
KeyInput up(std::uint16_t key) {
    return {key, true};
}

std::vector<KeyInput> zoomKeys(int minusPresses) {
    std::vector<KeyInput> keys = {down(virtual_keys::kControl), down(virtual_keys::kDigit0),
                                  up(virtual_keys::kDigit0)};
    for (int i = 0; i < minusPresses; ++i) {
        keys.push_back(down(virtual_keys::kMinus));
        keys.push_back(up(virtual_keys::kMinus));
    }
    keys.push_back(up(virtual_keys::kControl));
    return keys;
}

// A full-HD primary screen at 100% and a second one right of it at `dpi`.
class ScaledMonitorZoom : public ::testing::Test {
  protected:
    void setSecondScreenDpi(std::int32_t dpi) {
        desk.setMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
                          {{1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, dpi, false}});
    }
    WindowId browserAt(Point topLeft, const char* cls = "Chrome_WidgetWin_1") {
        WindowSpec spec;
        spec.className = cls;
        spec.title = "Risk - Pogo.com";
        spec.rect = WindowRect::at(topLeft, {864, 688});
        const WindowId w = desk.createWindow(spec);
        desk.setForegroundWindow(w);
        return w;
    }
    std::vector<KeyInput> keysSent() {
        std::vector<KeyInput> keys;
        for (const RecordedInput& e : desk.inputEvents()) {
            if (e.isKey) keys.push_back(e.key);
        }
        desk.clearInputEvents();
        return keys;
    }
    // Passes over `ms` of time, as game-area search makes them.
    void passes(std::uint32_t ms) {
        for (std::uint32_t t = 0; t <= ms; t += 500) {
            if (screen.findGameWindow()) screen.normaliseBrowser();
            desk.advance(500);
        }
    }

    SimDesktop desk;
    TemplateLibrary templates;
    GameScreen screen{desk, templates};
};

TEST_F(ScaledMonitorZoom, ABrowserOnAScaledScreenIsZoomedToOneToOne) {
    setSecondScreenDpi(144);
    browserAt({2100, 100});
    passes(3500);
    EXPECT_EQ(keysSent(), zoomKeys(4));
    passes(10000);
    EXPECT_TRUE(keysSent().empty());  // once per window and monitor
    EXPECT_EQ(screen.discovery.unmatchedScaleDpi, 0);
}

TEST_F(ScaledMonitorZoom, ABrowserDraggedToAnotherScaleIsZoomedAnew) {
    setSecondScreenDpi(144);
    const WindowId browser = browserAt({100, 100});
    passes(3500);
    EXPECT_EQ(keysSent(), zoomKeys(0));
    screen.anchor = {300, 200};  // the game area was found
    desk.move(browser, {2100, 100});
    passes(0);
    EXPECT_EQ(screen.anchor, (Point{0, 0}));
    EXPECT_TRUE(screen.discovery.zoomResetPending);
    passes(3500);
    EXPECT_EQ(keysSent(), zoomKeys(4));
    desk.move(browser, {2200, 150});  // same monitor: nothing more
    passes(5000);
    EXPECT_TRUE(keysSent().empty());
}

TEST_F(ScaledMonitorZoom, AScaleWithoutAnExactZoomSendsNothingAndSaysSo) {
    setSecondScreenDpi(168);
    const WindowId browser = browserAt({2100, 100});
    passes(3500);
    EXPECT_TRUE(keysSent().empty());
    EXPECT_EQ(screen.discovery.unmatchedScaleDpi, 168);
    EXPECT_FALSE(screen.locateGame());
    // Back on a monitor that fits, it is zoomed as usual.
    desk.move(browser, {100, 100});
    passes(3500);
    EXPECT_EQ(screen.discovery.unmatchedScaleDpi, 0);
    EXPECT_EQ(keysSent(), zoomKeys(0));
}

TEST_F(ScaledMonitorZoom, OtherBrowsersGetTheResetAlone) {
    setSecondScreenDpi(144);
    browserAt({2100, 100}, "MozillaWindowClass");
    passes(3500);
    EXPECT_EQ(keysSent(), zoomKeys(0));
}

}  // namespace
}  // namespace ardwyn
