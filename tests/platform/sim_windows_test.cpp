// The simulated desktop's window tree and screen: what the window search and
// the capture rely on.

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {
namespace {

constexpr Colour kRed = Colour::fromRgb(200, 0, 0);
constexpr Colour kBlue = Colour::fromRgb(0, 0, 200);
constexpr Colour kGreen = Colour::fromRgb(0, 200, 0);
constexpr Colour kGrey = Colour::fromRgb(90, 90, 90);

WindowSpec spec(const char* cls, WindowRect rect, Colour fill, WindowId parent = kNoWindow) {
    WindowSpec s;
    s.className = cls;
    s.title = cls;
    s.rect = rect;
    s.fill = fill;
    s.parent = parent;
    return s;
}

// A 200x100 screen: red window A under blue window B, A has a green child
// that pokes out of A's right edge.
class SimScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        desk.setScreenSize({200, 100});
        desk.setBackground(kGrey);
        a = desk.createWindow(spec("A", {10, 10, 60, 50}, kRed));
        b = desk.createWindow(spec("B", {40, 30, 90, 70}, kBlue));
        child = desk.createWindow(spec("child", {20, 15, 70, 25}, kGreen, a));
    }
    [[nodiscard]] Colour screenPixel(int x, int y) const {
        return desk.captureScreen({x, y, x, y}).pixel(0, 0);
    }

    SimDesktop desk;
    WindowId a = kNoWindow, b = kNoWindow, child = kNoWindow;
};

TEST_F(SimScreen, StackingIsTopFirstAndExcludesTheDesktop) {
    EXPECT_EQ(desk.topLevelWindows(), (std::vector<WindowId>{b, a}));
    desk.raiseToTop(a);
    EXPECT_EQ(desk.topLevelWindows(), (std::vector<WindowId>{a, b}));
    desk.setZOrder(a, 99);  // past the end: bottom
    EXPECT_EQ(desk.topLevelWindows(), (std::vector<WindowId>{b, a}));
    EXPECT_TRUE(desk.isWindow(desk.desktopWindow()));
    EXPECT_NE(desk.desktopWindow(), kNoWindow);
    EXPECT_EQ(desk.windowRect(desk.desktopWindow()), (WindowRect{0, 0, 200, 100}));
}

TEST_F(SimScreen, ComposesShownWindowsInStackingOrder) {
    struct Case {
        int x, y;
        Colour expected;
        const char* why;
    };
    const Case cases[] = {
        {5, 5, kGrey, "background"},
        {15, 40, kRed, "A alone"},
        {45, 35, kBlue, "B covers A"},
        {59, 49, kBlue, "B covers A's last pixel"},
        {60, 12, kGrey, "A's right edge is outside A"},
        {25, 20, kGreen, "child over its parent"},
        {45, 20, kGreen, "child in its parent, B not there"},
        {65, 20, kGrey, "child clipped to its parent"},
    };
    for (const Case& c : cases) EXPECT_EQ(screenPixel(c.x, c.y), c.expected) << c.why;
}

TEST_F(SimScreen, HiddenAndMinimisedWindowsDoNotShow) {
    desk.setVisible(b, false);
    EXPECT_EQ(screenPixel(45, 35), kRed);
    desk.setVisible(b, true);
    desk.setMinimised(b, true);
    EXPECT_EQ(screenPixel(45, 35), kRed);
    desk.setMinimised(a, true);
    EXPECT_EQ(screenPixel(25, 20), kGrey) << "a minimised parent takes its child along";
    desk.setMinimised(a, false);
    desk.setVisible(a, false);
    EXPECT_EQ(screenPixel(25, 20), kGrey);
    EXPECT_FALSE(desk.isVisible(child));
}

TEST_F(SimScreen, ScreenCaptureHasTheRequestedSizeWithBlackOffScreen) {
    const Image img = desk.captureScreen({-5, -5, 4, 4});
    ASSERT_EQ(img.size(), (Size{10, 10}));
    EXPECT_EQ(img.pixel(0, 0), colours::black);
    EXPECT_EQ(img.pixel(4, 4), colours::black);
    EXPECT_EQ(img.pixel(5, 5), kGrey);
    const Image edge = desk.captureScreen({198, 98, 201, 101});
    EXPECT_EQ(edge.pixel(1, 1), kGrey);
    EXPECT_EQ(edge.pixel(2, 1), colours::black);
    EXPECT_TRUE(desk.captureScreen({5, 5, 4, 5}).empty());
    EXPECT_TRUE(desk.captureScreen({INT32_MIN, 0, INT32_MAX, 0}).empty());
}

TEST_F(SimScreen, CanvasPixelsAndPaintCallback) {
    desk.canvas(a).setPixel(0, 0, kGreen);
    EXPECT_EQ(screenPixel(10, 10), kGreen);
    int paints = 0;
    desk.setPaintCallback(b, [&](Image& canvas) {
        ++paints;
        canvas.setPixel(10, 10, Colour::fromRgb(1, 2, static_cast<std::uint8_t>(paints)));
    });
    EXPECT_EQ(screenPixel(50, 40), Colour::fromRgb(1, 2, 1));
    EXPECT_EQ(screenPixel(50, 40), Colour::fromRgb(1, 2, 2)) << "painted again for each capture";
    desk.setVisible(b, false);
    (void)screenPixel(0, 0);
    EXPECT_EQ(paints, 2) << "a hidden window is not asked to paint";
}

TEST_F(SimScreen, MovingAndResizingCarryChildrenAndKeepPixels) {
    desk.canvas(a).setPixel(1, 1, kBlue);
    desk.move(a, {100, 60});
    EXPECT_EQ(desk.windowRect(a), (WindowRect{100, 60, 150, 100}));
    EXPECT_EQ(desk.windowRect(child), (WindowRect{110, 65, 160, 75}));
    EXPECT_EQ(screenPixel(101, 61), kBlue);

    Size seen{};
    desk.setResizeCallback(a, [&](Size s) { seen = s; });
    desk.resize(a, {80, 30});
    EXPECT_EQ(desk.windowRect(a), (WindowRect{100, 60, 180, 90}));
    EXPECT_EQ(seen, (Size{80, 30}));
    EXPECT_EQ(desk.canvas(a).size(), (Size{80, 30}));
    EXPECT_EQ(desk.canvas(a).pixel(1, 1), kBlue);
    EXPECT_EQ(desk.canvas(a).pixel(79, 29), kRed) << "new area in the fill colour";
}

TEST_F(SimScreen, WindowFromPointFindsTheDeepestShownWindow) {
    struct Case {
        Point p;
        WindowId expected;
        const char* why;
    };
    const Case cases[] = {
        {{15, 40}, a, "A alone"},
        {{45, 35}, b, "B on top"},
        {{25, 20}, child, "the child, not its parent"},
        {{65, 20}, kNoWindow, "child clipped to its parent"},
        {{60, 12}, kNoWindow, "right edge is outside"},
        {{-1, 0}, kNoWindow, "off the screen"},
    };
    for (const Case& c : cases) EXPECT_EQ(desk.windowFromPoint(c.p), c.expected) << c.why;
    desk.setVisible(b, false);
    EXPECT_EQ(desk.windowFromPoint({45, 35}), a);
}

TEST(SimDesktopTree, DescendantsDepthFirstInCreationOrder) {
    SimDesktop desk;
    const WindowId top = desk.createWindow(spec("top", {0, 0, 100, 100}, kRed));
    const WindowId c1 = desk.createWindow(spec("c1", {0, 0, 50, 50}, kRed, top));
    const WindowId c2 = desk.createWindow(spec("c2", {50, 0, 100, 50}, kRed, top));
    const WindowId g1 = desk.createWindow(spec("g1", {0, 0, 10, 10}, kRed, c1));
    const WindowId g2 = desk.createWindow(spec("g2", {10, 0, 20, 10}, kRed, c1));
    WindowSpec popup = spec("popup", {20, 20, 40, 40}, kRed);
    popup.owner = top;
    const WindowId owned = desk.createWindow(popup);

    EXPECT_EQ(desk.descendants(top), (std::vector<WindowId>{c1, g1, g2, c2}));
    EXPECT_EQ(desk.descendants(c1), (std::vector<WindowId>{g1, g2}));
    EXPECT_TRUE(desk.descendants(g1).empty());
    EXPECT_EQ(desk.parentOrOwner(g2), c1);
    EXPECT_EQ(desk.parentOrOwner(owned), top);
    EXPECT_EQ(desk.parentOrOwner(top), kNoWindow);
    EXPECT_EQ(desk.topLevelWindows(), (std::vector<WindowId>{owned, top}));
    EXPECT_EQ(desk.createWindow(spec("orphan", {}, kRed, 12345)), kNoWindow);

    ASSERT_TRUE(desk.setForegroundWindow(owned));
    desk.destroyWindow(top);
    for (WindowId w : {top, c1, c2, g1, g2, owned}) {
        EXPECT_FALSE(desk.isWindow(w));
        EXPECT_EQ(desk.windowRect(w), WindowRect{});
        EXPECT_EQ(desk.className(w, 256), "");
    }
    EXPECT_TRUE(desk.topLevelWindows().empty());
    EXPECT_EQ(desk.foregroundWindow(), kNoWindow);
    desk.destroyWindow(top);  // twice: nothing happens
}

TEST(SimDesktopTree, QueriesCutTextAndReportStates) {
    SimDesktop desk;
    WindowSpec s = spec("BrowserFrameClass", {0, 0, 10, 10}, kRed);
    s.title = "Risk - Browser";
    s.minimised = true;
    const WindowId w = desk.createWindow(s);
    EXPECT_EQ(desk.className(w, 7), "Browser");
    EXPECT_EQ(desk.windowText(w, 4), "Risk");
    EXPECT_EQ(desk.windowText(w, 0), "");
    EXPECT_TRUE(desk.isMinimised(w));
    EXPECT_TRUE(desk.isVisible(w)) << "minimised windows keep their visible state";
    desk.setTitle(w, "");
    EXPECT_EQ(desk.windowText(w, 256), "");
}

TEST(SimDesktopTree, ForegroundAndResize) {
    SimDesktop desk;
    const WindowId a = desk.createWindow(spec("A", {10, 20, 110, 220}, kRed));
    const WindowId b = desk.createWindow(spec("B", {0, 0, 50, 50}, kRed));
    const WindowId c = desk.createWindow(spec("C", {0, 0, 5, 5}, kRed, a));

    EXPECT_TRUE(desk.setForegroundWindow(c));
    EXPECT_EQ(desk.foregroundWindow(), a) << "the foreground is a top-level window";
    EXPECT_EQ(desk.topLevelWindows().front(), a);
    desk.setForegroundRefused(true);
    EXPECT_FALSE(desk.setForegroundWindow(b));
    EXPECT_EQ(desk.foregroundWindow(), a);
    desk.setForegroundRefused(false);
    EXPECT_FALSE(desk.setForegroundWindow(424242));

    desk.raiseToTop(b);
    EXPECT_TRUE(desk.resizeWindow(a, 300, 150));
    EXPECT_EQ(desk.windowRect(a), (WindowRect{10, 20, 310, 170}));
    EXPECT_EQ(desk.topLevelWindows(), (std::vector<WindowId>{b, a})) << "stacking kept";
    EXPECT_FALSE(desk.resizeWindow(424242, 10, 10));
    EXPECT_FALSE(desk.resizeWindow(a, -1, 10));
    ASSERT_EQ(desk.resizeCalls().size(), 3u);
    EXPECT_EQ(desk.resizeCalls()[0].window, a);
    EXPECT_EQ(desk.resizeCalls()[0].width, 300);
    EXPECT_EQ(desk.resizeCalls()[0].height, 150);
}

}  // namespace
}  // namespace ardwyn
