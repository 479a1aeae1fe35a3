// Pointer moves, jittered clicks and the pumping wait on the simulated desktop.

#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>
#include <limits>
#include <vector>

#include "base/random.h"
#include "input/mouse.h"
#include "platform/sim/sim_desktop.h"

namespace ardwyn {
namespace {

std::vector<RecordedInput> withFlag(const SimDesktop& desk, std::uint32_t flag) {
    std::vector<RecordedInput> out;
    for (const RecordedInput& e : desk.inputEvents()) {
        if (!e.isKey && (e.mouse.flags & flag) != 0) out.push_back(e);
    }
    return out;
}

TEST(MoveMouseAbsolute, FarCornerAndOriginOnAFullHdScreen) {
    SimDesktop desk;
    EXPECT_EQ(absoluteMoveInput(desk, {1919, 1079}),
              (MouseInput{65535, 65535, mouse_flags::kMove | mouse_flags::kAbsolute}));
    EXPECT_EQ(absoluteMoveInput(desk, {0, 0}),
              (MouseInput{0, 0, mouse_flags::kMove | mouse_flags::kAbsolute}));
}

TEST(MoveMouseAbsolute, PointsInBetweenTruncateAndLandOnTheirPixel) {
    SimDesktop desk;
    for (std::int32_t x = 0; x < 1920; ++x) {
        const std::int32_t y = x % 1080;
        const MouseInput in = absoluteMoveInput(desk, {x, y});
        // Exact floor of 65535 * p / (side - 1); rounding would exceed it.
        ASSERT_EQ(in.dx, static_cast<std::int32_t>(65535LL * x / 1919)) << x;
        ASSERT_EQ(in.dy, static_cast<std::int32_t>(65535LL * y / 1079)) << y;
        moveMouseAbsolute(desk, {x, y});
        ASSERT_EQ(desk.cursorPos(), (Point{x, y}));
    }
}

// At these widths (65535.0 / W) x p, taken in that order, differs from the
// integer 65535 x p / W for some points.
TEST(MoveMouseAbsolute, OtherScreenSizesUseTheDoubleFormula) {
    SimDesktop desk;
    for (const std::int32_t width : {900, 1536, 1680}) {
        desk.setScreenSize({width, 1050});
        int differsFromIntegerDivision = 0;
        for (std::int32_t x = 0; x < width; ++x) {
            const double scaled = (65535.0 / (width - 1)) * x;
            const MouseInput in = absoluteMoveInput(desk, {x, x % 1050});
            ASSERT_EQ(in.dx, static_cast<std::int32_t>(std::trunc(scaled))) << width << " " << x;
            if (in.dx != static_cast<std::int32_t>(65535LL * x / (width - 1)))
                ++differsFromIntegerDivision;
        }
        EXPECT_GT(differsFromIntegerDivision, 0) << width;
    }
}

TEST(MoveMouseAbsolute, DegenerateScreensAndFarPointsStayDefined) {
    SimDesktop desk;
    desk.setScreenSize({1, 0});
    EXPECT_EQ(absoluteMoveInput(desk, {500, 500}).dx, 0);
    EXPECT_EQ(absoluteMoveInput(desk, {500, 500}).dy, 0);
    desk.setScreenSize({1920, 1080});
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(absoluteMoveInput(desk, {big, -big}).dx, big);
    EXPECT_EQ(absoluteMoveInput(desk, {big, -big}).dy, std::numeric_limits<std::int32_t>::min());
}

// A 2560 x 1440 screen at 150% left of and above a full-HD primary one: the
// virtual screen runs from (-2560, -360) to (1919, 1079), 4480 x 1440 pixels.
SimDesktop twoMonitorDesk() {
    SimDesktop desk;
    desk.setMonitors({
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
        {{-2560, -360, 0, 1080}, {-2560, -360, 0, 1040}, 144, false},
    });
    return desk;
}

TEST(MoveMouseAbsolute, TwoMonitorsNormaliseOverTheWholeVirtualScreen) {
    SimDesktop desk = twoMonitorDesk();
    ASSERT_EQ(desk.virtualScreen(), (WindowRect{-2560, -360, 1920, 1080}));
    constexpr std::uint32_t kFlags =
        mouse_flags::kMove | mouse_flags::kAbsolute | mouse_flags::kVirtualDesk;
    struct Case {
        Point pixel;
        std::int32_t dx;
        std::int32_t dy;
    };
    const Case cases[] = {
        {{-2560, -360}, 0, 0},         // the virtual screen's top-left corner
        {{1919, 1079}, 65534, 65535},  // its far corner
        {{-2560, 1079}, 0, 65535},     // bottom-left, on the second screen
        {{1919, -360}, 65534, 0},      // top-right, above the primary screen
        {{0, 0}, 37456, 16395},        // the primary screen's origin
        {{-1, -1}, 37442, 16349},      // the pixel before it, on the second screen
        {{-1280, 360}, 18728, 32790},  // the second screen's middle
        {{1000, 500}, 52088, 39166},   // inside the primary screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(absoluteMoveInput(desk, c.pixel), (MouseInput{c.dx, c.dy, kFlags}))
            << c.pixel.x << "," << c.pixel.y;
        moveMouseAbsolute(desk, c.pixel);
        EXPECT_EQ(desk.cursorPos(), c.pixel);
    }
}

TEST(MoveMouseAbsolute, ClicksReachAWindowOnASecondScreenLeftOfThePrimary) {
    SimDesktop desk = twoMonitorDesk();
    WindowSpec spec;
    spec.className = "Chrome_WidgetWin_1";
    spec.rect = {-2000, -200, -1000, 600};
    const WindowId w = desk.createWindow(spec);
    std::vector<Point> presses;
    desk.setMouseCallback(w, [&](const SimMouseEvent& e) {
        if (e.down) presses.push_back(e.point);
    });
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(clickInRect(desk, w, Rect{100, 100, 109, 109}, 0, 0));
    }
    ASSERT_EQ(presses.size(), 20u);
    for (const Point p : presses) {
        EXPECT_TRUE(p.x >= 100 && p.x < 109 && p.y >= 100 && p.y < 109) << p.x << "," << p.y;
    }
}

class ClickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowSpec spec;
        spec.className = "Chrome_WidgetWin_1";
        spec.title = "Game";
        spec.rect = kWindowRect;
        window = desk.createWindow(spec);
        desk.setMouseCallback(window, [this](const SimMouseEvent& e) { delivered.push_back(e); });
        desk.setCursorPos(kUserPointer);
        seedRandom(12345);
    }

    static constexpr WindowRect kWindowRect{200, 100, 1000, 700};
    static constexpr Point kUserPointer{1500, 900};
    SimDesktop desk;
    WindowId window = kNoWindow;
    std::vector<SimMouseEvent> delivered;
};

TEST_F(ClickTest, EveryClickLandsInsideItsRectangleAndThePointerGoesBack) {
    const std::vector<Rect> targets = {
        {10, 20, 16, 26}, {0, 0, 1, 1}, {100, 200, 400, 260}, {790, 590, 800, 600}, {5, 5, 6, 300}};
    for (const Rect& target : targets) {
        for (int repeat = 0; repeat < 200; ++repeat) {
            desk.clearInputEvents();
            ASSERT_TRUE(clickInRect(desk, window, target, 20, 50));
            const std::vector<RecordedInput>& events = desk.inputEvents();
            ASSERT_EQ(events.size(), 4u);
            const Point down = events[1].pointer.translated(-kWindowRect.left, -kWindowRect.top);
            // Never on the right or bottom edge.
            EXPECT_GE(down.x, target.left);
            EXPECT_LT(down.x, target.right);
            EXPECT_GE(down.y, target.top);
            EXPECT_LT(down.y, target.bottom);
            EXPECT_EQ(events[3].pointer, kUserPointer);
        }
    }
}

TEST_F(ClickTest, SequenceAndTimingOfOneClick) {
    desk.setTickCount(0xFFFFFFF0u);
    ASSERT_TRUE(clickInRect(desk, window, {10, 20, 16, 26}, 20, 50));
    const std::vector<RecordedInput>& e = desk.inputEvents();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].mouse.flags, mouse_flags::kMove | mouse_flags::kAbsolute);
    EXPECT_EQ(e[1].mouse, (MouseInput{0, 0, mouse_flags::kLeftDown}));
    EXPECT_EQ(e[2].mouse, (MouseInput{0, 0, mouse_flags::kLeftUp}));
    EXPECT_EQ(e[3].mouse.flags, mouse_flags::kMove | mouse_flags::kAbsolute);
    EXPECT_EQ(e[1].time - e[0].time, 50u);  // settle
    const std::uint32_t hold = e[2].time - e[1].time;
    EXPECT_GE(hold, 8u);
    EXPECT_LE(hold, 15u);
    EXPECT_EQ(e[3].time - e[2].time, 20u);  // restore
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].button, ClickButton::Left);
    EXPECT_TRUE(delivered[0].down);
    EXPECT_FALSE(delivered[1].down);
}

TEST_F(ClickTest, SwappedButtonsPressThePhysicalRightButton) {
    desk.setButtonsSwapped(true);
    ASSERT_TRUE(clickInRect(desk, window, {10, 20, 16, 26}, 20, 0));
    ASSERT_EQ(withFlag(desk, mouse_flags::kRightDown).size(), 1u);
    ASSERT_EQ(withFlag(desk, mouse_flags::kRightUp).size(), 1u);
    EXPECT_TRUE(withFlag(desk, mouse_flags::kLeftDown | mouse_flags::kLeftUp).empty());
    // The game sees its primary button.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].button, ClickButton::Left);
}

TEST_F(ClickTest, VanishedWindowSendsNothing) {
    desk.destroyWindow(window);
    EXPECT_FALSE(clickInRect(desk, window, {10, 20, 16, 26}, 20, 50));
    EXPECT_TRUE(desk.inputEvents().empty());
}

TEST_F(ClickTest, APointCoveredByAnotherWindowIsNotClicked) {
    // The game's own page child counts as the game; a top-most dialog over
    // the game (the assistant's, say) does not.
    WindowSpec page;
    page.className = "Chrome_RenderWidgetHostHWND";
    page.rect = {208, 180, 992, 692};
    page.parent = window;
    desk.createWindow(page);
    WindowSpec dialog;
    dialog.className = "#32770";
    dialog.title = "Ardwyn";
    dialog.rect = {600, 300, 900, 600};
    dialog.topMost = true;
    const WindowId cover = desk.createWindow(dialog);
    std::vector<SimMouseEvent> onCover;
    desk.setMouseCallback(cover, [&](const SimMouseEvent& e) { onCover.push_back(e); });
    desk.setForegroundWindow(window);

    EXPECT_FALSE(clickInRect(desk, window, {500, 300, 506, 306}, 20, 50));
    EXPECT_TRUE(desk.inputEvents().empty());
    EXPECT_TRUE(onCover.empty());
    EXPECT_EQ(desk.cursorPos(), kUserPointer);

    EXPECT_TRUE(clickInRect(desk, window, {100, 200, 106, 206}, 20, 50));
    EXPECT_EQ(withFlag(desk, mouse_flags::kLeftDown).size(), 1u);
    EXPECT_TRUE(onCover.empty());
}

TEST_F(ClickTest, RectangleWithoutInnerPointsClicksItsEdge) {
    struct Case {
        Rect rect;
        Point expected;
    };
    const std::vector<Case> cases = {
        {{0, 10, 0, 10}, {0, 10}},     // the unplaced elements' rectangle
        {{40, 10, 40, 30}, {40, -1}},  // zero width: y is still jittered
        {{40, 30, 60, 30}, {-1, 30}},  // zero height
        {{50, 50, 45, 45}, {50, 50}},  // inverted
    };
    for (const Case& c : cases) {
        desk.clearInputEvents();
        ASSERT_TRUE(clickInRect(desk, window, c.rect, 0, 0));
        const Point down =
            desk.inputEvents().at(1).pointer.translated(-kWindowRect.left, -kWindowRect.top);
        if (c.expected.x >= 0) {
            EXPECT_EQ(down.x, c.expected.x);
        }
        if (c.expected.y >= 0) {
            EXPECT_EQ(down.y, c.expected.y);
        }
        EXPECT_TRUE(c.rect.contains(down) || c.rect.left > c.rect.right);
    }
}

TEST(WaitPumping, PumpsUntilTheTimeHasPassedAcrossTheWrap) {
    SimDesktop desk;
    desk.setTickCount(0xFFFFFF00u);
    int pumps = 0;
    waitPumping(desk, 500, [&] { ++pumps; });
    EXPECT_EQ(desk.tickCount() - 0xFFFFFF00u, 500u);
    EXPECT_EQ(pumps, 500);  // one pass per millisecond slept
}

TEST(WaitPumping, SlowHandlersAndEmptyPumps) {
    SimDesktop desk;
    desk.setTickCount(1000);
    int pumps = 0;
    // A handler dispatched during the wait that itself takes 200 ms.
    waitPumping(desk, 301, [&] {
        ++pumps;
        desk.advance(200);
    });
    EXPECT_EQ(pumps, 2);
    EXPECT_GE(desk.tickCount() - 1000u, 301u);

    waitPumping(desk, 0, [&] { ++pumps; });
    EXPECT_EQ(pumps, 2);
    const std::uint32_t before = desk.tickCount();
    waitPumping(desk, 7, {});
    EXPECT_EQ(desk.tickCount() - before, 7u);
}

}  // namespace
}  // namespace ardwyn
