// Injected input on the simulated desktop: where the pointer lands, what is
// recorded, and which window hears about a click.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {
namespace {

using namespace mouse_flags;

// The click executor's normalisation: double precision, truncated.
std::int32_t normalised(std::int32_t screenPixel, std::int32_t screenSide) {
    return static_cast<std::int32_t>((65535.0 / (screenSide - 1)) * screenPixel);
}

TEST(SimInput, AbsoluteMovesRoundTripEveryPixelAt1920x1080) {
    SimDesktop desk;
    for (std::int32_t x = 0; x < 1920; ++x) {
        desk.sendMouseInput({normalised(x, 1920), 0, kMove | kAbsolute});
        ASSERT_EQ(desk.cursorPos(), (Point{x, 0})) << "x " << x;
    }
    for (std::int32_t y = 0; y < 1080; ++y) {
        desk.sendMouseInput({0, normalised(y, 1080), kMove | kAbsolute});
        ASSERT_EQ(desk.cursorPos(), (Point{0, y})) << "y " << y;
    }
}

TEST(SimInput, AbsoluteAndRelativeMovesStayOnTheScreen) {
    SimDesktop desk;
    struct Case {
        MouseInput in;
        Point expected;
    };
    const Case cases[] = {
        {{65535, 65535, kMove | kAbsolute}, {1919, 1079}},
        {{70000, -5, kMove | kAbsolute}, {1919, 0}},
        {{0, 0, kMove | kAbsolute}, {0, 0}},
        {{5, 7, kMove}, {5, 7}},
        {{-100, 2000, kMove}, {0, 1079}},
        {{0, 0, kLeftDown}, {0, 1079}},  // a button alone does not move
    };
    for (const Case& c : cases) {
        desk.sendMouseInput(c.in);
        EXPECT_EQ(desk.cursorPos(), c.expected) << c.in.dx << "," << c.in.dy;
    }
}

// A second screen at 150% right of and above the primary one.
std::vector<MonitorInfo> twoMonitors() {
    return {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
            {{1920, -300, 3840, 780}, {1920, -300, 3800, 780}, 144, false}};
}

TEST(SimMonitors, AbsoluteMovesWithoutTheVirtualDeskFlagStayOnThePrimaryScreen) {
    SimDesktop desk;
    desk.setMonitors(twoMonitors());
    struct Case {
        MouseInput in;
        Point expected;
    };
    const Case cases[] = {
        {{65535, 65535, kMove | kAbsolute}, {1919, 1079}},
        {{65535, 0, kMove | kAbsolute | kVirtualDesk}, {3839, -300}},
        {{0, 65535, kMove | kAbsolute | kVirtualDesk}, {0, 1079}},
        {{5000, -5000, kMove}, {3839, -300}},  // relative moves stop at the virtual edges
    };
    for (const Case& c : cases) {
        desk.sendMouseInput(c.in);
        EXPECT_EQ(desk.cursorPos(), c.expected) << c.in.dx << "," << c.in.dy;
    }
}

TEST(SimMonitors, AWindowBelongsToTheMonitorShowingMostOfItAndWorksInItsWorkArea) {
    SimDesktop desk;
    const std::vector<MonitorInfo> monitors = twoMonitors();
    desk.setMonitors(monitors);
    const MonitorInfo& primary = monitors[0];
    const MonitorInfo& second = monitors[1];
    struct Case {
        WindowRect rect;
        const MonitorInfo& monitor;
    };
    const Case cases[] = {
        {{100, 100, 900, 700}, primary},
        {{1800, 100, 2600, 700}, second},   // mostly on the second screen
        {{1500, 100, 2100, 700}, primary},  // mostly on the primary one
        {{5000, -200, 5800, 400}, second},  // off both: the nearest
        {{-900, 1200, -100, 1800}, primary},
    };
    for (const Case& c : cases) {
        WindowSpec spec;
        spec.rect = c.rect;
        const WindowId w = desk.createWindow(spec);
        EXPECT_EQ(desk.monitorOf(w), c.monitor) << c.rect.left << "," << c.rect.top;
        EXPECT_EQ(desk.workArea(c.rect), c.monitor.workArea) << c.rect.left << "," << c.rect.top;
    }
    EXPECT_EQ(desk.screenSize(), (Size{1920, 1080}));
    EXPECT_EQ(desk.virtualScreen(), (WindowRect{0, -300, 3840, 1080}));
}

TEST(SimMonitors, TheScreenAndItsHitTestReachTheSecondMonitor) {
    SimDesktop desk;
    desk.setMonitors(twoMonitors());
    WindowSpec spec;
    spec.rect = {3000, -250, 3100, -150};
    spec.fill = colours::black;
    const WindowId w = desk.createWindow(spec);
    EXPECT_EQ(desk.windowFromPoint({3050, -200}), w);
    const Image shot = desk.captureScreen(Rect{2990, -260, 3009, -241});
    EXPECT_EQ(shot.pixel(19, 19), colours::black);
    EXPECT_NE(shot.pixel(0, 0), colours::black);
}

TEST(SimInput, RecordsEveryEventWithTimeAndPointer) {
    SimDesktop desk;
    desk.setTickCount(1000);
    desk.setCursorPos({7, 8});
    desk.sendMouseInput({0, 0, kLeftDown});
    desk.advance(12);
    desk.sendMouseInput({0, 0, kLeftUp});
    desk.sendKeyInput({virtual_keys::kControl, false});
    desk.sendKeyInput({virtual_keys::kControl, true});

    const auto& ev = desk.inputEvents();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_FALSE(ev[0].isKey);
    EXPECT_EQ(ev[0].mouse.flags, kLeftDown);
    EXPECT_EQ(ev[0].time, 1000u);
    EXPECT_EQ(ev[0].pointer, (Point{7, 8}));
    EXPECT_EQ(ev[1].time, 1012u);
    EXPECT_TRUE(ev[2].isKey);
    EXPECT_EQ(ev[2].key, (KeyInput{virtual_keys::kControl, false}));
    EXPECT_TRUE(ev[3].key.keyUp);
    desk.clearInputEvents();
    EXPECT_TRUE(desk.inputEvents().empty());
}

class SimClicks : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowSpec s;
        s.rect = {100, 100, 300, 300};
        parent = desk.createWindow(s);
        s.rect = {150, 150, 200, 200};
        s.parent = parent;
        child = desk.createWindow(s);
        desk.setMouseCallback(parent,
                              [this](const SimMouseEvent& e) { parentEvents.push_back(e); });
        desk.setMouseCallback(child, [this](const SimMouseEvent& e) { childEvents.push_back(e); });
    }
    void clickAt(Point p, std::uint32_t down, std::uint32_t up) {
        desk.setCursorPos(p);
        desk.sendMouseInput({0, 0, down});
        desk.sendMouseInput({0, 0, up});
    }

    SimDesktop desk;
    WindowId parent = kNoWindow, child = kNoWindow;
    std::vector<SimMouseEvent> parentEvents, childEvents;
};

TEST_F(SimClicks, ButtonsGoToTheDeepestWindowInItsCoordinates) {
    clickAt({160, 170}, kLeftDown, kLeftUp);
    ASSERT_EQ(childEvents.size(), 2u);
    EXPECT_TRUE(parentEvents.empty());
    EXPECT_EQ(childEvents[0].point, (Point{10, 20}));
    EXPECT_EQ(childEvents[0].button, ClickButton::Left);
    EXPECT_TRUE(childEvents[0].down);
    EXPECT_FALSE(childEvents[1].down);

    clickAt({110, 120}, kRightDown, kRightUp);
    ASSERT_EQ(parentEvents.size(), 2u);
    EXPECT_EQ(parentEvents[0].point, (Point{10, 20}));
    EXPECT_EQ(parentEvents[0].button, ClickButton::Right);

    clickAt({5, 5}, kLeftDown, kLeftUp);  // over no window: recorded only
    EXPECT_EQ(parentEvents.size() + childEvents.size(), 4u);
    EXPECT_EQ(desk.inputEvents().size(), 6u);
}

TEST_F(SimClicks, SwappedButtonsTurnInjectedButtonsRound) {
    desk.setButtonsSwapped(true);
    EXPECT_TRUE(desk.mouseButtonsSwapped());
    clickAt({110, 120}, kRightDown, kRightUp);
    ASSERT_EQ(parentEvents.size(), 2u);
    EXPECT_EQ(parentEvents[0].button, ClickButton::Left) << "the primary button is pressed";
}

TEST_F(SimClicks, MoveAndPressInOneEventPressesAtTheNewPosition) {
    desk.sendMouseInput(
        {normalised(160, 1920), normalised(160, 1080), kMove | kAbsolute | kLeftDown});
    ASSERT_EQ(childEvents.size(), 1u);
    EXPECT_EQ(childEvents[0].point, (Point{10, 10}));
}

TEST(SimInputState, KeysReachOnlyTheForegroundWindow) {
    SimDesktop desk;
    const WindowId a = desk.createWindow({});
    const WindowId b = desk.createWindow({});
    int aKeys = 0, bKeys = 0;
    desk.setKeyCallback(a, [&](const KeyInput&) { ++aKeys; });
    desk.setKeyCallback(b, [&](const KeyInput&) { ++bKeys; });
    desk.sendKeyInput({virtual_keys::kDigit0, false});  // nothing in front
    ASSERT_TRUE(desk.setForegroundWindow(a));
    desk.sendKeyInput({virtual_keys::kDigit0, false});
    EXPECT_EQ(aKeys, 1);
    EXPECT_EQ(bKeys, 0);
}

TEST(SimInputState, PhysicalButtonsAreSetByTests) {
    SimDesktop desk;
    EXPECT_FALSE(desk.isPhysicalButtonDown(PhysicalButton::Left));
    desk.setPhysicalButtonDown(PhysicalButton::Right, true);
    EXPECT_TRUE(desk.isPhysicalButtonDown(PhysicalButton::Right));
    EXPECT_FALSE(desk.isPhysicalButtonDown(PhysicalButton::Left));
    // As on Windows, an injected press shows in the state until its release.
    desk.sendMouseInput({0, 0, kLeftDown});
    EXPECT_TRUE(desk.isPhysicalButtonDown(PhysicalButton::Left));
    desk.sendMouseInput({0, 0, kLeftUp});
    EXPECT_FALSE(desk.isPhysicalButtonDown(PhysicalButton::Left));
    EXPECT_TRUE(desk.isPhysicalButtonDown(PhysicalButton::Right)) << "the user's press stays";
}

}  // namespace
}  // namespace ardwyn
