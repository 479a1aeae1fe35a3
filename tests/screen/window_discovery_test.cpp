// Game window discovery on the simulated desktop: which window is chosen,
// when it is confirmed and kept, and how the browser is normalised.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/template_library.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "screen/window_queries.h"

namespace ardwyn {
namespace {

constexpr const char* kChromeFrame = "Chrome_WidgetWin_1";
constexpr const char* kChromePage = "Chrome_RenderWidgetHostHWND";

// Browser chrome around the page area: 8 px frame left and right, 80 px of
// title and tool bars above, 8 px below.
constexpr std::int32_t kFrameSide = 8;
constexpr std::int32_t kFrameTop = 80;
constexpr std::int32_t kFrameBottom = 8;

WindowId plainWindow(SimDesktop& desk, const std::string& cls, const std::string& title,
                     const WindowRect& rect) {
    WindowSpec spec;
    spec.className = cls;
    spec.title = title;
    spec.rect = rect;
    return desk.createWindow(spec);
}

// A browser frame whose page-area child follows the frame when it is resized.
WindowId browserWithPage(SimDesktop& desk, const std::string& frameClass,
                         const std::string& pageClass, Point topLeft, Size page,
                         const std::string& pageTitle = "") {
    const WindowRect frame{topLeft.x, topLeft.y, topLeft.x + page.width + 2 * kFrameSide,
                           topLeft.y + page.height + kFrameTop + kFrameBottom};
    const WindowId browser = plainWindow(desk, frameClass, "Risk - Pogo.com", frame);
    WindowSpec child;
    child.className = pageClass;
    child.title = pageTitle;
    child.parent = browser;
    child.rect = {frame.left + kFrameSide, frame.top + kFrameTop, frame.right - kFrameSide,
                  frame.bottom - kFrameBottom};
    const WindowId pageWindow = desk.createWindow(child);
    desk.setResizeCallback(browser, [&desk, browser, pageWindow](Size) {
        const WindowRect f = desk.windowRect(browser);
        desk.setRect(pageWindow, {f.left + kFrameSide, f.top + kFrameTop, f.right - kFrameSide,
                                  f.bottom - kFrameBottom});
    });
    return browser;
}

class DiscoveryTest : public ::testing::Test {
  protected:
    WindowId browser(Point topLeft = {100, 50}, Size page = {848, 600}) {
        return browserWithPage(desk, kChromeFrame, kChromePage, topLeft, page);
    }
    std::vector<KeyInput> keysSent() const {
        std::vector<KeyInput> keys;
        for (const RecordedInput& e : desk.inputEvents()) {
            if (e.isKey) keys.push_back(e.key);
        }
        return keys;
    }
    // One pass of what game-area search does with the window.
    bool pass() {
        const bool found = screen.findGameWindow();
        if (found) screen.normaliseBrowser();
        return found;
    }

    SimDesktop desk;
    TemplateLibrary templates;
    GameScreen screen{desk, templates};
};

// --- Window queries --------------------------------------------------------

struct CandidateCase {
    const char* name;
    std::string cls;
    std::string title;
    Size size;
    bool visible;
    bool minimised;
    bool expected;
};

TEST_F(DiscoveryTest, CandidateRulesForSizeClassTitleAndState) {
    const std::string longClass = std::string(100, 'x') + "Button";
    const std::vector<CandidateCase> cases = {
        {"ordinary browser", kChromeFrame, "Game", {800, 600}, true, false, true},
        {"exactly 450 wide", kChromeFrame, "Game", {450, 600}, true, false, false},
        {"exactly 400 tall", kChromeFrame, "Game", {800, 400}, true, false, false},
        {"451 by 401", kChromeFrame, "Game", {451, 401}, true, false, true},
        {"class containing Button", "MyButtonHost", "Game", {800, 600}, true, false, false},
        {"lower-case button is another class",
         "mybuttonhost",
         "Game",
         {800, 600},
         true,
         false,
         true},
        {"Button beyond the 100 characters read", longClass, "Game", {800, 600}, true, false, true},
        {"empty title", kChromeFrame, "", {800, 600}, true, false, false},
        {"hidden", kChromeFrame, "Game", {800, 600}, false, false, false},
        {"minimised", kChromeFrame, "Game", {800, 600}, true, true, false},
        {"store title",
         "ApplicationFrameWindow",
         "Microsoft Store",
         {800, 600},
         true,
         false,
         false},
        {"app page class", "Windows.UI.Core.CoreWindow", "Game", {800, 600}, true, false, false},
        {"last table entry", "Qt5QWindowIcon", "Game", {800, 600}, true, false, false},
        {"dialog class", "#32770", "Game", {800, 600}, true, false, false},
    };
    for (const CandidateCase& c : cases) {
        SimDesktop d;
        WindowSpec spec;
        spec.className = c.cls;
        spec.title = c.title;
        spec.rect = {10, 10, 10 + c.size.width, 10 + c.size.height};
        spec.visible = c.visible;
        spec.minimised = c.minimised;
        const WindowId w = d.createWindow(spec);
        const std::vector<WindowId> expected =
            c.expected ? std::vector<WindowId>{w} : std::vector<WindowId>{};
        EXPECT_EQ(candidateWindows(d), expected) << c.name;
    }
}

TEST_F(DiscoveryTest, CandidatesComeTopFirst) {
    const WindowId lower = browser();
    const WindowId upper = browser({300, 200});
    EXPECT_EQ(candidateWindows(desk), (std::vector<WindowId>{upper, lower}));
}

TEST_F(DiscoveryTest, DescendantSearchByClassAndText) {
    const WindowId top = plainWindow(desk, "Frame", "Top", {0, 0, 900, 700});
    WindowSpec spec;
    spec.parent = top;
    spec.rect = {0, 0, 100, 100};
    spec.className = "Intermediate D3D Window";
    spec.title = "Legacy Window";
    const WindowId first = desk.createWindow(spec);
    spec.parent = first;
    spec.className = "Chrome_RenderWidgetHostHWND";
    spec.title = "Chrome Legacy Window";
    const WindowId nested = desk.createWindow(spec);
    spec.parent = top;
    spec.className = "CHROME_RENDERWIDGETHOSTHWND";
    spec.title = "Microsoft Edge";
    const WindowId later = desk.createWindow(spec);

    struct Case {
        const char* name;
        bool byClass;
        std::vector<std::string> allOf, noneOf;
        bool caseSensitive;
        WindowId expected;
    };
    const std::vector<Case> cases = {
        {"depth first: the nested one comes before a later sibling",
         true,
         {"renderwidget"},
         {},
         false,
         nested},
        {"case switch on", true, {"CHROME_RENDER"}, {}, true, later},
        {"none-of excludes", true, {"HWND"}, {"Chrome_"}, true, later},
        {"all of several", true, {"Intermediate", "D3D"}, {}, false, first},
        {"no match", true, {"MozillaWindowClass"}, {}, false, kNoWindow},
        {"empty lists take the first", true, {}, {}, false, first},
        {"by title, case ignored", false, {"microsoft edge"}, {}, false, later},
        {"by title, none-of", false, {"Legacy"}, {"Chrome"}, false, first},
    };
    for (const Case& c : cases) {
        const WindowId got =
            c.byClass ? findDescendantByClass(desk, top, c.allOf, c.noneOf, c.caseSensitive)
                      : findDescendantByText(desk, top, c.allOf, c.noneOf, c.caseSensitive);
        EXPECT_EQ(got, c.expected) << c.name;
    }
    EXPECT_EQ(findDescendantByClass(desk, kNoWindow, {}, {}, false), kNoWindow);
}

TEST_F(DiscoveryTest, WindowGeometry) {
    const WindowId top = plainWindow(desk, "Frame", "Top", {100, 50, 900, 650});
    WindowSpec spec;
    spec.parent = top;
    spec.rect = {120, 150, 500, 400};
    spec.className = "Child";
    const WindowId child = desk.createWindow(spec);
    spec.parent = child;
    const WindowId grandChild = desk.createWindow(spec);
    spec.parent = kNoWindow;
    spec.owner = top;
    const WindowId popup = desk.createWindow(spec);

    EXPECT_EQ(windowToScreen(desk, top, {10, 20}), (Point{110, 70}));
    EXPECT_EQ(topLevelAncestor(desk, grandChild), top);
    EXPECT_EQ(topLevelAncestor(desk, popup), top);
    EXPECT_EQ(topLevelAncestor(desk, top), top);
    EXPECT_EQ(topLevelAncestor(desk, kNoWindow), kNoWindow);

    // 800 x 600 outer: both far edges count as inside.
    EXPECT_TRUE(isInsideWindow(desk, top, {0, 0}));
    EXPECT_TRUE(isInsideWindow(desk, top, {800, 600}));
    EXPECT_FALSE(isInsideWindow(desk, top, {801, 600}));
    EXPECT_FALSE(isInsideWindow(desk, top, {800, 601}));
    EXPECT_FALSE(isInsideWindow(desk, top, {-1, 0}));
    EXPECT_FALSE(isInsideWindow(desk, top, {0, -1}));
}

// --- findGameWindow ----------------------------------------------------------

TEST_F(DiscoveryTest, NoCandidateMeansNoGameWindow) {
    plainWindow(desk, "Shell_TrayWnd", "Taskbar", {0, 1040, 1920, 1080});
    EXPECT_FALSE(screen.findGameWindow());
    EXPECT_EQ(screen.gameWindow, kNoWindow);
}

TEST_F(DiscoveryTest, TopmostCandidateIsChosenWithoutAnchorEvenIfNotABrowser) {
    browser();
    const WindowId editor = plainWindow(desk, "Notepad", "notes.txt", {0, 0, 1000, 800});
    EXPECT_TRUE(screen.findGameWindow());
    EXPECT_EQ(screen.gameWindow, editor);
    EXPECT_EQ(screen.discovery.confirmedGameWindow, kNoWindow);
}

TEST_F(DiscoveryTest, OwnDialogAndDesktopAreNeverChosen) {
    const WindowId game = browser();
    screen.discovery.ownDialogWindow =
        plainWindow(desk, "ArdwynDialog", "Ardwyn", {0, 0, 600, 500});
    screen.discovery.confirmedGameWindow = desk.desktopWindow();
    EXPECT_TRUE(screen.findGameWindow());
    EXPECT_EQ(screen.gameWindow, game);
}

TEST_F(DiscoveryTest, AnchorSeenOnScreenConfirmsTheWindow) {
    const WindowId game = browser();
    screen.anchor = {300, 400};  // inside the page area
    EXPECT_TRUE(screen.findGameWindow());
    EXPECT_EQ(screen.gameWindow, game);
    EXPECT_EQ(screen.discovery.confirmedGameWindow, game);
}

TEST_F(DiscoveryTest, CoveredAnchorIsNotConfirmedAndFails) {
    browser();
    // A small window (no candidate itself) over the anchor point.
    plainWindow(desk, "Popup", "Note", {380, 430, 480, 480});
    screen.anchor = {300, 400};
    EXPECT_FALSE(screen.findGameWindow());
    EXPECT_EQ(screen.gameWindow, kNoWindow);
    EXPECT_EQ(screen.discovery.confirmedGameWindow, kNoWindow);
}

TEST_F(DiscoveryTest, ConfirmedWindowIsKeptWhenCoveredOrBelowAnotherBrowser) {
    const WindowId game = browser();
    screen.anchor = {300, 400};
    ASSERT_TRUE(screen.findGameWindow());
    const WindowId second = browser({50, 20});  // on top, covering the anchor
    plainWindow(desk, "Popup", "Note", {380, 430, 480, 480});
    EXPECT_TRUE(screen.findGameWindow());
    EXPECT_EQ(screen.gameWindow, game);

    // Without an anchor or confirmation the browser on top would be chosen.
    GameScreen fresh{desk, templates};
    EXPECT_TRUE(fresh.findGameWindow());
    EXPECT_EQ(fresh.gameWindow, second);
}

TEST_F(DiscoveryTest, UnusableConfirmedWindowFailsOnePassThenSearchRestarts) {
    enum class Loss { Closed, Hidden, Minimised };
    for (Loss loss : {Loss::Closed, Loss::Hidden, Loss::Minimised}) {
        SimDesktop d;
        GameScreen s{d, templates};
        const WindowId other = browserWithPage(d, kChromeFrame, kChromePage, {0, 0}, {848, 600});
        const WindowId game = browserWithPage(d, kChromeFrame, kChromePage, {100, 50}, {848, 600});
        s.anchor = {300, 400};
        ASSERT_TRUE(s.findGameWindow());
        ASSERT_EQ(s.discovery.confirmedGameWindow, game);

        if (loss == Loss::Closed) d.destroyWindow(game);
        if (loss == Loss::Hidden) d.setVisible(game, false);
        if (loss == Loss::Minimised) d.setMinimised(game, true);

        // The anchor of the lost window is still there: one pass fails ...
        EXPECT_FALSE(s.findGameWindow()) << static_cast<int>(loss);
        EXPECT_EQ(s.gameWindow, kNoWindow);
        EXPECT_EQ(s.discovery.confirmedGameWindow, kNoWindow);
        // ... game-area search forgets the anchor, and the next pass takes the
        // topmost remaining candidate unconfirmed.
        s.anchor = {0, 0};
        EXPECT_TRUE(s.findGameWindow());
        EXPECT_EQ(s.gameWindow, other);
        EXPECT_EQ(s.discovery.confirmedGameWindow, kNoWindow);
    }
}

TEST_F(DiscoveryTest, ForegroundQueryNeedsAKnownGameArea) {
    const WindowId game = browser();
    ASSERT_TRUE(screen.findGameWindow());
    ASSERT_TRUE(desk.setForegroundWindow(game));
    EXPECT_FALSE(screen.isGameWindowForeground());  // no anchor yet
    screen.anchor = {300, 400};
    EXPECT_TRUE(screen.isGameWindowForeground());
    const WindowId other = plainWindow(desk, "Notepad", "notes.txt", {0, 0, 500, 500});
    desk.setForegroundWindow(other);
    EXPECT_FALSE(screen.isGameWindowForeground());
    screen.bringGameWindowToFront();
    EXPECT_EQ(desk.foregroundWindow(), game);
    EXPECT_TRUE(screen.isGameWindowForeground());
}

// --- Zoom reset --------------------------------------------------------------

const std::vector<KeyInput> kCtrlZero = {
    {virtual_keys::kControl, false},
    {virtual_keys::kDigit0, false},
    {virtual_keys::kDigit0, true},
    {virtual_keys::kControl, true},
};

TEST_F(DiscoveryTest, ZoomResetWaitsThreeSecondsAcrossTheTickWrap) {
    desk.setTickCount(0xFFFFFFFFu - 1000u);  // 3000 ms later the counter has wrapped
    const WindowId game = browser();
    desk.setForegroundWindow(game);
    ASSERT_TRUE(pass());
    EXPECT_TRUE(screen.discovery.zoomResetPending);
    desk.advance(2999);
    pass();
    EXPECT_TRUE(keysSent().empty());
    desk.advance(1);
    pass();
    EXPECT_EQ(keysSent(), kCtrlZero);
    EXPECT_FALSE(screen.discovery.zoomResetPending);
    desk.advance(10000);
    pass();
    EXPECT_EQ(keysSent().size(), 4u);  // once per change of window
}

TEST_F(DiscoveryTest, ZoomResetWaitsUntilTheWindowIsInFront) {
    const WindowId game = browser();
    const WindowId other = plainWindow(desk, "Notepad", "notes.txt", {1200, 0, 1500, 300});
    desk.setForegroundWindow(other);
    ASSERT_TRUE(pass());
    desk.advance(60000);
    pass();
    EXPECT_TRUE(keysSent().empty());
    EXPECT_TRUE(screen.discovery.zoomResetPending);
    desk.setForegroundWindow(game);
    pass();
    EXPECT_EQ(keysSent(), kCtrlZero);
}

TEST_F(DiscoveryTest, ZoomResetIsArmedAgainForANewWindow) {
    const WindowId first = browser();
    desk.setForegroundWindow(first);
    pass();
    desk.advance(3000);
    pass();
    ASSERT_EQ(keysSent().size(), 4u);

    desk.destroyWindow(first);
    const WindowId second = browser({200, 100});
    desk.setForegroundWindow(second);
    pass();
    EXPECT_TRUE(screen.discovery.zoomResetPending);
    desk.advance(2000);
    pass();
    EXPECT_EQ(keysSent().size(), 4u);
    desk.advance(1000);
    pass();
    EXPECT_EQ(keysSent().size(), 8u);
}

TEST_F(DiscoveryTest, ZoomResetOnlyForRecognisedBrowsers) {
    struct Case {
        const char* frameClass;
        const char* childClass;
        const char* childTitle;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"IEFrame", "Shell DocObject View", "", true},
        {"Chrome_WidgetWin_1", kChromePage, "", true},
        {"MozillaWindowClass", "MozillaWindowClass", "", true},
        {"ApplicationFrameWindow", "Windows.UI.Core.CoreWindow", "Microsoft Edge", true},
        {"ApplicationFrameWindow", "Windows.UI.Core.CoreWindow", "Calculator", false},
        {"Notepad", "Edit", "", false},
    };
    for (const Case& c : cases) {
        SimDesktop d;
        GameScreen s{d, templates};
        const WindowId w =
            browserWithPage(d, c.frameClass, c.childClass, {0, 0}, {848, 600}, c.childTitle);
        d.setForegroundWindow(w);
        ASSERT_TRUE(s.findGameWindow());
        s.normaliseBrowser();
        d.advance(3000);
        s.normaliseBrowser();
        EXPECT_EQ(d.inputEvents().size(), c.sent ? 4u : 0u) << c.frameClass << " " << c.childTitle;
        EXPECT_FALSE(s.discovery.zoomResetPending) << "disarmed whether or not it was sent";
    }
}

// --- Page-area resize ----------------------------------------------------------

Size pageSize(const SimDesktop& desk, WindowId browser, const char* pageClass) {
    const WindowId page = findDescendantByClass(desk, browser, {pageClass}, {}, false);
    const WindowRect r = desk.windowRect(page);
    return {r.width(), r.height()};
}

TEST_F(DiscoveryTest, ChromiumPageIsResizedHeightFirstThenWidth) {
    const WindowId game = browser({100, 50}, {848, 599});
    screen.discovery.homeIconSeen = true;
    ASSERT_TRUE(pass());
    EXPECT_EQ(pageSize(desk, game, kChromePage), (Size{853, 600}));
    ASSERT_EQ(desk.resizeCalls().size(), 1u);
    EXPECT_EQ(desk.resizeCalls()[0].width, 853 + 2 * kFrameSide);
    EXPECT_EQ(desk.resizeCalls()[0].height, 600 + kFrameTop + kFrameBottom);

    pass();
    EXPECT_EQ(pageSize(desk, game, kChromePage), (Size{848, 600}));
    pass();
    EXPECT_EQ(desk.resizeCalls().size(), 2u);  // right size: left alone
    EXPECT_EQ(desk.windowRect(game).left, 100);
    EXPECT_EQ(desk.windowRect(game).top, 50);
}

TEST_F(DiscoveryTest, PageResizeNeedsHomeIconAChromiumFrameAndNoZoomResetOnThePass) {
    {
        SimDesktop d;
        GameScreen s{d, templates};
        browserWithPage(d, kChromeFrame, kChromePage, {0, 0}, {848, 600});
        s.discovery.homeIconSeen = true;
        s.findGameWindow();
        s.normaliseBrowser();
        EXPECT_TRUE(d.resizeCalls().empty()) << "848 x 600 is right already";
    }
    {
        SimDesktop d;
        GameScreen s{d, templates};
        browserWithPage(d, kChromeFrame, kChromePage, {0, 0}, {848, 599});
        s.findGameWindow();
        s.normaliseBrowser();
        EXPECT_TRUE(d.resizeCalls().empty()) << "no home icon";
    }
    {
        SimDesktop d;
        GameScreen s{d, templates};
        browserWithPage(d, "MozillaWindowClass", kChromePage, {0, 0}, {848, 599});
        s.discovery.homeIconSeen = true;
        s.findGameWindow();
        s.normaliseBrowser();
        EXPECT_TRUE(d.resizeCalls().empty()) << "only Chromium frames are resized";
    }
    {
        SimDesktop d;
        GameScreen s{d, templates};
        const WindowId w = browserWithPage(d, kChromeFrame, kChromePage, {0, 0}, {848, 599});
        d.setForegroundWindow(w);
        s.discovery.homeIconSeen = true;
        s.findGameWindow();
        // First pass: resize (the zoom reset is not yet due).
        s.normaliseBrowser();
        ASSERT_EQ(d.resizeCalls().size(), 1u);
        d.advance(3000);
        s.normaliseBrowser();  // the zoom reset runs; no resize on this pass
        EXPECT_EQ(d.inputEvents().size(), 4u);
        EXPECT_EQ(d.resizeCalls().size(), 1u);
        s.normaliseBrowser();
        EXPECT_EQ(d.resizeCalls().size(), 2u);
    }
}

TEST_F(DiscoveryTest, AppFramePageHeightFollowsTheHomeIcon) {
    constexpr const char* kCore = "Windows.UI.Core.CoreWindow";
    const WindowId game = browserWithPage(desk, "ApplicationFrameWindow", kCore, {100, 50},
                                          {848, 500}, "Microsoft Edge");
    screen.discovery.homeIconSeen = true;
    screen.discovery.homeIconPoint = {800, 150};
    // The page starts kFrameTop below the window: 520 page pixels below the
    // icon's centre make the page 150 - 80 + 520 = 590 tall.
    ASSERT_TRUE(pass());
    EXPECT_EQ(pageSize(desk, game, kCore), (Size{853, 590}));
    pass();
    EXPECT_EQ(pageSize(desk, game, kCore), (Size{848, 590}));
    pass();
    EXPECT_EQ(desk.resizeCalls().size(), 2u);
}

}  // namespace
}  // namespace ardwyn
