// The Windows platform layer against real windows: what game window
// discovery, the capture and the click executor rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "imaging/template_library.h"
#include "input/mouse.h"
#include "platform/win32/win32_platform.h"
#include "real_windows.h"
#include "screen/game_screen.h"
#include "screen/window_queries.h"

namespace ardwyn::test {
namespace {

constexpr Colour kRed = Colour::fromRgb(200, 0, 0);
constexpr Colour kBlue = Colour::fromRgb(0, 0, 200);

class RealDesktop : public ::testing::Test {
  protected:
    void TearDown() override {
        while (!windows.empty()) windows.pop_back();
        pumpMessages(20);
    }
    RealWindow& make(RealWindowSpec spec) {
        windows.push_back(std::make_unique<RealWindow>(spec));
        pumpMessages(30);
        return *windows.back();
    }
    // Our windows among the desktop's, in the order the platform lists them.
    std::vector<WindowId> ours(const std::vector<WindowId>& listed) const {
        std::vector<WindowId> out;
        for (WindowId w : listed) {
            for (const auto& mine : windows) {
                if (mine->id() == w) out.push_back(w);
            }
        }
        return out;
    }

    Win32Platform platform;
    std::vector<std::unique_ptr<RealWindow>> windows;
};

TEST_F(RealDesktop, ListsTopLevelWindowsTopFirstWithClassAndTitle) {
    RealWindow& a = make({"ArdwynClassA", "Title A", {100, 100, 300, 300}});
    RealWindow& b = make({"ArdwynClassB", "Title B", {150, 150, 350, 350}});
    EXPECT_EQ(ours(platform.topLevelWindows()), (std::vector<WindowId>{b.id(), a.id()}));
    SetWindowPos(a.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pumpMessages(30);
    EXPECT_EQ(ours(platform.topLevelWindows()), (std::vector<WindowId>{a.id(), b.id()}));

    struct Case {
        std::size_t maxChars;
        const char* cls;
        const char* title;
    };
    const Case cases[] = {
        {100, "ArdwynClassA", "Title A"}, {6, "Ardwyn", "Title "}, {1, "A", "T"}, {0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxChars);
        EXPECT_EQ(platform.className(a.id(), c.maxChars), c.cls);
        EXPECT_EQ(platform.windowText(a.id(), c.maxChars), c.title);
    }
    EXPECT_EQ(platform.windowRect(a.id()), (WindowRect{100, 100, 300, 300}));
    EXPECT_EQ(platform.parentOrOwner(a.id()), kNoWindow);
}

TEST_F(RealDesktop, ReportsHiddenMinimisedAndVanishedWindows) {
    RealWindow& shown = make({"ArdwynShown", "shown", {100, 100, 300, 300}});
    RealWindowSpec hiddenSpec{"ArdwynHidden", "hidden", {100, 100, 300, 300}};
    hiddenSpec.visible = false;
    RealWindow& hidden = make(hiddenSpec);
    RealWindow& minimised = make({"ArdwynMinimised", "minimised", {100, 100, 300, 300}});
    ShowWindow(minimised.hwnd(), SW_MINIMIZE);
    RealWindow& gone = make({"ArdwynGone", "gone", {100, 100, 300, 300}});
    const WindowId goneId = gone.id();
    gone.destroy();
    pumpMessages(30);

    EXPECT_TRUE(platform.isVisible(shown.id()));
    EXPECT_FALSE(platform.isMinimised(shown.id()));
    EXPECT_FALSE(platform.isVisible(hidden.id()));
    EXPECT_TRUE(platform.isWindow(hidden.id()));
    EXPECT_TRUE(platform.isMinimised(minimised.id()));
    EXPECT_FALSE(platform.isWindow(goneId));
    EXPECT_FALSE(platform.isWindow(kNoWindow));
    EXPECT_EQ(platform.windowRect(goneId), WindowRect{});
    EXPECT_EQ(platform.className(goneId, 100), "");
    EXPECT_TRUE(platform.descendants(kNoWindow).empty());
    EXPECT_TRUE(platform.isWindow(platform.desktopWindow()));
}

TEST_F(RealDesktop, ListsDescendantsDepthFirst) {
    RealWindow& top = make({"ArdwynTop", "top", {100, 100, 500, 500}});
    RealWindowSpec childSpec{"ArdwynChild", "child", {10, 10, 200, 200}};
    childSpec.parent = top.id();
    RealWindow& child = make(childSpec);
    RealWindowSpec grandSpec{"ArdwynGrandchild", "grandchild", {5, 5, 50, 50}};
    grandSpec.parent = child.id();
    RealWindow& grandchild = make(grandSpec);
    RealWindowSpec secondSpec{"ArdwynSecond", "second", {210, 10, 300, 100}};
    secondSpec.parent = top.id();
    RealWindow& second = make(secondSpec);

    const std::vector<WindowId> all = platform.descendants(top.id());
    ASSERT_EQ(all.size(), 3u);
    // Each child comes before its own children.
    const auto at = [&](WindowId w) { return std::find(all.begin(), all.end(), w) - all.begin(); };
    EXPECT_LT(at(child.id()), at(grandchild.id()));
    EXPECT_NE(at(second.id()), 3);
    EXPECT_EQ(platform.parentOrOwner(grandchild.id()), child.id());
    EXPECT_EQ(topLevelAncestor(platform, grandchild.id()), top.id());
    // A child's rectangle is in screen pixels too.
    EXPECT_EQ(platform.windowRect(grandchild.id()), (WindowRect{115, 115, 160, 160}));
    EXPECT_EQ(findDescendantByClass(platform, top.id(), {"grandCHILD"}, {}, false),
              grandchild.id());
}

TEST_F(RealDesktop, CandidatesFollowTheSizeTitleAndClassRules) {
    struct Case {
        const char* cls;
        const char* title;
        Size size;
        bool candidate;
    };
    const Case cases[] = {
        {"Chrome_WidgetWin_1", "Risk - Pogo.com - Google Chrome", {900, 700}, true},
        {"ArdwynSmallest", "just large enough", {451, 401}, true},
        {"ArdwynNarrow", "450 wide", {450, 700}, false},
        {"ArdwynShort", "400 tall", {900, 400}, false},
        {"ArdwynUntitled", "", {900, 700}, false},
        {"MyButtonHost", "a button class", {900, 700}, false},
        {"ArdwynStore", "Microsoft Store", {900, 700}, false},
    };
    std::vector<WindowId> expected;
    for (const Case& c : cases) {
        RealWindow& w = make({c.cls, c.title, {20, 20, 20 + c.size.width, 20 + c.size.height}});
        if (c.candidate) expected.insert(expected.begin(), w.id());  // later ones are on top
    }
    EXPECT_EQ(ours(candidateWindows(platform)), expected);
}

TEST_F(RealDesktop, CaptureShowsWhatCoversTheWindow) {
    RealWindow& under = make({"ArdwynUnder", "under", {100, 100, 300, 300}, kRed});
    make({"ArdwynCover", "cover", {250, 250, 400, 400}, kBlue});
    pumpMessages(100);
    // As the game window's capture is taken: both far edges of the outer rectangle.
    const WindowRect r = platform.windowRect(under.id());
    const Rect outer{r.left, r.top, r.right, r.bottom};
    const Image shot = platform.captureScreen(outer);
    ASSERT_EQ(shot.size(), (Size{201, 201})) << "the outer rectangle, both far edges included";
    EXPECT_EQ(shot.pixel(10, 10), kRed);
    EXPECT_EQ(shot.pixel(149, 149), kRed);
    EXPECT_EQ(shot.pixel(150, 150), kBlue);
    EXPECT_EQ(shot.pixel(199, 199), kBlue);

    // Beyond the screen the picture is black.
    const Image corner = platform.captureScreen({-5, -5, 4, 4});
    ASSERT_EQ(corner.size(), (Size{10, 10}));
    EXPECT_EQ(corner.pixel(0, 0), colours::black);
    EXPECT_TRUE(platform.captureScreen({10, 10, 9, 9}).empty());
}

// The pixels are read where the screen was copied to: red, green and blue in
// their places and every row at its place, in captures of several sizes one
// after the other, some partly beyond an edge of the screen or off it. Large
// captures of one size in a row reuse one bitmap: what an earlier capture
// left in it never shows through where the later one is off the screen.
TEST_F(RealDesktop, CapturesOfAnySizeKeepChannelsAndRowsInPlace) {
    const Colour kOdd = Colour::fromRgb(10, 120, 230);
    // One window in the screen's top-left corner, one in its bottom-right.
    const WindowRect screen = platform.virtualScreen();
    const WindowRect odd[] = {
        {screen.left, screen.top, screen.left + 137, screen.top + 123},
        {screen.right - 137, screen.bottom - 123, screen.right, screen.bottom}};
    for (const WindowRect& w : odd) make({"ArdwynCorner", "corner", w, kOdd});
    pumpMessages(100);
    const auto inside = [](const WindowRect& w, std::int32_t x, std::int32_t y) {
        return x >= w.left && y >= w.top && x < w.right && y < w.bottom;
    };
    const std::int32_t l = screen.left, t = screen.top, r = screen.right, b = screen.bottom;
    const Rect rects[] = {
        {l - 5, t - 5, l + 4, t + 4},
        {l, t, l + 99, t + 49},
        {l - 3, t, l + 60, t + 30},
        {l + 1, t + 2, l + 37, t + 23},
        // 300 x 300 each, beyond each edge in turn and wholly off the screen.
        {l, t, l + 299, t + 299},
        {l - 100, t - 50, l + 199, t + 249},
        {l - 40, t, l + 259, t + 299},
        {l, t - 290, l + 299, t + 9},
        {l - 400, t - 400, l - 101, t - 101},
        {r - 300, b - 300, r - 1, b - 1},
        {r - 200, b - 250, r + 99, b + 49},
        {l, t, l + 299, t + 299},
        // The whole screen and more.
        {l, t, r - 1, b - 1},
        {l - 7, t - 3, r + 5, b + 2},
    };
    for (const Rect& shotRect : rects) {
        SCOPED_TRACE(testing::Message() << shotRect.left << "," << shotRect.top << ","
                                        << shotRect.right << "," << shotRect.bottom);
        const Image shot = platform.captureScreen(shotRect);
        ASSERT_EQ(shot.size(), (Size{shotRect.width(), shotRect.height()}));
        for (std::int32_t y = shotRect.top; y <= shotRect.bottom; ++y) {
            for (std::int32_t x = shotRect.left; x <= shotRect.right; ++x) {
                const Colour c = shot.pixel(x - shotRect.left, y - shotRect.top);
                if (!inside(screen, x, y)) {
                    ASSERT_EQ(c, colours::black) << x << "," << y;
                } else if (inside(odd[0], x, y) || inside(odd[1], x, y)) {
                    ASSERT_EQ(c, kOdd) << x << "," << y;
                } else {
                    ASSERT_NE(c, kOdd) << x << "," << y;
                }
            }
        }
    }
}

// A capture still read keeps its pixels while later ones of its size are
// taken; once it is gone, the next capture of that size is right again.
TEST_F(RealDesktop, AHeldCaptureKeepsItsPixelsWhileTheNextIsTaken) {
    make({"ArdwynLeft", "left", {0, 0, 400, 300}, kRed});
    make({"ArdwynRight", "right", {500, 0, 900, 300}, kBlue});
    pumpMessages(100);
    const Rect left{0, 0, 399, 299}, right{500, 0, 899, 299};
    const auto all = [](const Image& shot, Colour c) {
        return std::all_of(shot.pixels().begin(), shot.pixels().end(),
                           [&](Colour p) { return p == c; });
    };
    Image held = platform.captureScreen(left);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(all(platform.captureScreen(right), kBlue)) << i;
        ASSERT_TRUE(all(held, kRed)) << i;
    }
    held = Image();
    EXPECT_TRUE(all(platform.captureScreen(right), kBlue));
    EXPECT_TRUE(all(platform.captureScreen(left), kRed));
}

TEST_F(RealDesktop, InjectedClickArrivesAtTheWindowUnderThePoint) {
    RealWindow& target = make({"ArdwynTarget", "target", {101, 77, 401, 377}});
    SetForegroundWindow(target.hwnd());
    pumpMessages(50);
    const Point points[] = {{0, 0}, {1, 1}, {150, 150}, {298, 17}, {299, 299}};
    for (const Point p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        target.clearButtons();
        moveMouseAbsolute(platform, {101 + p.x, 77 + p.y});
        platform.sendMouseInput({0, 0, mouse_flags::kLeftDown});
        platform.sendMouseInput({0, 0, mouse_flags::kLeftUp});
        pumpMessages(50);
        EXPECT_EQ(platform.cursorPos(), (Point{101 + p.x, 77 + p.y}));
        ASSERT_EQ(target.buttons().size(), 2u);
        EXPECT_EQ(target.buttons()[0].message, ButtonMessage::LeftDown);
        EXPECT_EQ(target.buttons()[0].client, p);
        EXPECT_EQ(target.buttons()[1].message, ButtonMessage::LeftUp);
    }
}

TEST_F(RealDesktop, ClicksPressThePrimaryButtonWhateverTheSwap) {
    RealWindow& target = make({"ArdwynTarget", "target", {100, 100, 400, 400}});
    SetForegroundWindow(target.hwnd());
    pumpMessages(50);
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "not swapped");
        ScopedButtonSwap swap(swapped);
        EXPECT_EQ(platform.mouseButtonsSwapped(), swapped);
        target.clearButtons();
        const Point before = platform.cursorPos();
        ASSERT_TRUE(clickInRect(platform, target.id(), {50, 60, 56, 66}, 0, 0));
        pumpMessages(50);
        ASSERT_EQ(target.buttons().size(), 2u);
        // Windows turns the injected physical right button into the primary
        // (left) one; Wine hands injected buttons over unswapped.
        const bool physical = swapped && underWine();
        EXPECT_EQ(target.buttons()[0].message,
                  physical ? ButtonMessage::RightDown : ButtonMessage::LeftDown);
        EXPECT_EQ(target.buttons()[1].message,
                  physical ? ButtonMessage::RightUp : ButtonMessage::LeftUp);
        const Point at = target.buttons()[0].client;
        EXPECT_TRUE(at.x >= 50 && at.x < 56 && at.y >= 60 && at.y < 66) << at.x << "," << at.y;
        EXPECT_EQ(platform.cursorPos(), before) << "the pointer goes back";
    }
}

TEST_F(RealDesktop, PageAreaIsResizedToTheGamePage) {
    // A browser stand-in: the page area fills the frame but for its borders.
    constexpr int kSide = 8, kTop = 80;
    RealWindow& frame = make({"Chrome_WidgetWin_1",
                              "Risk - Pogo.com - Google Chrome",
                              {30, 40, 30 + 848 + 2 * kSide, 40 + 599 + kTop + kSide}});
    RealWindowSpec pageSpec{
        "Chrome_RenderWidgetHostHWND", "", {kSide, kTop, kSide + 848, kTop + 599}};
    pageSpec.parent = frame.id();
    RealWindow& page = make(pageSpec);
    frame.setSizeCallback([&page](Size client) {
        MoveWindow(page.hwnd(), kSide, kTop, client.width - 2 * kSide, client.height - kTop - kSide,
                   TRUE);
    });
    SetForegroundWindow(frame.hwnd());
    pumpMessages(50);

    TemplateLibrary templates;
    GameScreen screen(platform, templates);
    screen.discovery.homeIconSeen = true;
    const auto pageSize = [&] { return platform.windowRect(page.id()).size(); };
    const Size expected[] = {{853, 600}, {848, 600}, {848, 600}};
    for (const Size want : expected) {
        ASSERT_TRUE(screen.findGameWindow());
        ASSERT_EQ(screen.gameWindow, frame.id());
        screen.normaliseBrowser();
        pumpMessages(30);
        EXPECT_EQ(pageSize(), want);
        EXPECT_EQ(platform.windowRect(frame.id()).topLeft(), (Point{30, 40})) << "it stays put";
    }
}

}  // namespace
}  // namespace ardwyn::test
