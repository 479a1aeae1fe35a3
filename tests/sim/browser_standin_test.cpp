// The browser stand-in's game and record: what the Windows program and the
// end-to-end test rely on.

#include <gtest/gtest.h>

#include <sstream>

#include "board/label_geometry.h"
#include "imaging/primitives.h"
#include "sim/browser_standin.h"

namespace ardwyn::sim {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

Point centreOf(const BrowserStandIn& s, int territory) {
    const Rect box = label_geometry::labelBox(s.game().scenario().anchor, territory);
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

TEST(StandInOptions, ReadsEveryOptionAndRefusesBadOnes) {
    std::string error;
    const auto ok = parseStandInOptions(
        {"--seed", "7", "--turns", "3", "--scenario", "s.txt", "--record", "r.txt", "--pos",
         "-5,20", "--page", "848x599", "--late-redraw", "100,600", "--battle-flash", "450"},
        &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->seed, 7u);
    EXPECT_EQ(ok->maxTurns, 3);
    EXPECT_EQ(ok->scenarioFile, "s.txt");
    EXPECT_EQ(ok->recordFile, "r.txt");
    EXPECT_EQ(ok->position, (Point{-5, 20}));
    EXPECT_EQ(ok->pageSize, (Size{848, 599}));
    EXPECT_EQ(ok->lateRedrawMinMs, 100u);
    EXPECT_EQ(ok->lateRedrawMaxMs, 600u);
    EXPECT_EQ(ok->battleFlashMs, 450u);

    const std::vector<std::vector<std::string>> bad = {{"--seed"},
                                                       {"--seed", "x"},
                                                       {"--turns", "0"},
                                                       {"--pos", "5"},
                                                       {"--pos", "5,y"},
                                                       {"--page", "0x600"},
                                                       {"--page", "848x99999"},
                                                       {"--colour", "1"},
                                                       {"--seed", "-1"},
                                                       {"--seed", "4294967296"},
                                                       {"--late-redraw", "600,100"},
                                                       {"--late-redraw", "100"},
                                                       {"--late-redraw", "0,5001"},
                                                       {"--battle-flash", "-1"},
                                                       {"--battle-flash", "5001"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        error.clear();
        EXPECT_FALSE(parseStandInOptions(args, &error));
        EXPECT_FALSE(error.empty());
    }
}

// A board the user (Blue) owns but for territory 2, next to territory 1.
Scenario nearlyWon() {
    Scenario s = defaultScenario(ScreenKind::Board);
    for (TerritoryLook& t : s.territories) t = {static_cast<int>(PlayerColour::Blue), 3};
    s.territories[0] = {static_cast<int>(PlayerColour::Blue), 30};
    s.territories[1] = {static_cast<int>(PlayerColour::Red), 1};
    s.phase = 2;
    return s;
}

TEST(BrowserStandIn, RecordsPressesTheGameMovesAndTheEnd) {
    std::ostringstream record;
    StandInOptions options;
    options.seed = 3;
    BrowserStandIn standIn(options, nearlyWon(), &record);

    standIn.press({2, 2}, PressButton::Left);  // the page's corner: nothing there
    standIn.release({2, 2}, PressButton::Left);
    standIn.press(centreOf(standIn, 1), PressButton::Right);
    standIn.press(centreOf(standIn, 1), PressButton::Left);  // select the attacker
    standIn.press(centreOf(standIn, 2), PressButton::Left);  // conquer the last one
    EXPECT_TRUE(standIn.isOver());

    const std::vector<std::string> got = lines(record.str());
    ASSERT_EQ(got.size(), 11u) << record.str();
    EXPECT_EQ(got[0], "start seed=3 turns=30 page=848x600");
    EXPECT_EQ(got[1].rfind("board 1x30 2x1 1x3 ", 0), 0u) << got[1];
    EXPECT_EQ(got[2], "press 2 2 left hit=nothing");
    EXPECT_EQ(got[3], "release 2 2 left");
    const Point c1 = centreOf(standIn, 1), c2 = centreOf(standIn, 2);
    const std::string at1 = std::to_string(c1.x) + " " + std::to_string(c1.y);
    const std::string at2 = std::to_string(c2.x) + " " + std::to_string(c2.y);
    EXPECT_EQ(got[4], "press " + at1 + " right hit=nothing") << "the game answers left presses";
    EXPECT_EQ(got[5], "press " + at1 + " left hit=territory:1");
    EXPECT_EQ(got[6], "move turn=1 phase=2 stage=playing selected=1 changed=-");
    EXPECT_EQ(got[7], "press " + at2 + " left hit=territory:2");
    // Both territories are the user's now; how many armies moved is the game's rule.
    EXPECT_EQ(got[8].rfind("move turn=1 phase=2 stage=over selected=0 changed=1:1x", 0), 0u)
        << got[8];
    EXPECT_NE(got[8].find(",2:1x"), std::string::npos) << got[8];
    EXPECT_EQ(got[9].rfind("board 1x", 0), 0u) << got[9];
    EXPECT_EQ(got[9].find(" 2x"), std::string::npos) << got[9];
    EXPECT_EQ(got[10], "end turn=1 owned=42 score=4210");
}

// An animating page: a battle flashes over both labels before its result
// shows, the result comes late, and each page put on show tells the window to
// repaint, although the game's state changed at the press.
TEST(BrowserStandIn, AnAnimatingPageAsksForARepaintAtEachFrame) {
    Scenario s = nearlyWon();
    s.territories[36] = {static_cast<int>(PlayerColour::Red), 1};  // the game goes on
    std::ostringstream record;
    StandInOptions options;
    options.lateRedrawMinMs = 300;
    options.lateRedrawMaxMs = 300;
    options.battleFlashMs = 450;
    BrowserStandIn standIn(options, s, &record);
    standIn.press(centreOf(standIn, 1), PressButton::Left);  // select the attacker
    EXPECT_TRUE(standIn.passTime(300)) << "the selection shows late";
    const Image before = standIn.framePixels();
    standIn.press(centreOf(standIn, 2), PressButton::Left);  // one battle
    const Image flash = standIn.framePixels();
    EXPECT_NE(flash, before) << "the flash begins at the press";
    EXPECT_FALSE(standIn.passTime(100)) << "no frame is due yet";
    EXPECT_TRUE(standIn.passTime(50)) << "the flash's second frame";
    EXPECT_TRUE(standIn.passTime(600)) << "the result, 300 ms after the flash";
    EXPECT_NE(standIn.framePixels(), flash);
}

TEST(BrowserStandIn, TheOthersMoveOnlyAsTimePasses) {
    // Blue and Red hold half the map each; Blue is to fortify.
    Scenario s = defaultScenario(ScreenKind::Board);
    for (std::size_t i = 0; i < s.territories.size(); ++i) {
        s.territories[i] = {static_cast<int>(i < 21 ? PlayerColour::Blue : PlayerColour::Red), 3};
    }
    s.phase = 3;
    std::ostringstream record;
    BrowserStandIn standIn(StandInOptions{}, s, &record);
    const Rect button = *standIn.game().layout().phaseButton;
    standIn.press({(button.left + button.right) / 2, (button.top + button.bottom) / 2},
                  PressButton::Left);
    ASSERT_EQ(standIn.game().phase(), 0) << "the others are to move\n" << record.str();

    const std::size_t before = lines(record.str()).size();
    EXPECT_FALSE(standIn.passTime(0));
    (void)standIn.framePixels();  // a repaint alone moves nobody
    EXPECT_EQ(standIn.game().phase(), 0);
    EXPECT_EQ(lines(record.str()).size(), before);

    EXPECT_TRUE(standIn.passTime(60000));
    EXPECT_EQ(standIn.game().phase(), 1) << "the user's next turn\n" << record.str();
    const std::vector<std::string> got = lines(record.str());
    ASSERT_GT(got.size(), before);
    EXPECT_EQ(got[before].rfind("move turn=2 ", 0), 0u) << got[before];
    EXPECT_FALSE(standIn.passTime(10)) << "nothing is due while the user is to move";
}

TEST(BrowserStandIn, PageFollowsTheFrameAndResizesAreRecorded) {
    std::ostringstream record;
    StandInOptions options;
    options.pageSize = {848, 599};
    BrowserStandIn standIn(options, std::nullopt, &record);
    const Size frame = standIn.frameSize();
    const WindowRect page = standIn.pageRect();
    EXPECT_EQ(page.size(), (Size{848, 599}));
    EXPECT_EQ(standIn.framePixels().size(), frame);

    standIn.resizeFrame({frame.width + 5, frame.height + 1});
    const WindowRect grown = standIn.pageRect();
    EXPECT_EQ(grown.size(), (Size{853, 600}));
    EXPECT_EQ(grown.topLeft(), page.topLeft());
    EXPECT_EQ(lines(record.str()).back(), "resize " + std::to_string(frame.width + 5) + " " +
                                              std::to_string(frame.height + 1) + " page=853x600");
    standIn.zoomReset();
    EXPECT_EQ(lines(record.str()).back(), "zoomreset");
    // A frame too small for any page keeps a page of one pixel.
    standIn.resizeFrame({0, 0});
    const WindowRect least = standIn.pageRect();
    EXPECT_EQ(least.size(), (Size{1, 1}));
}

// A crop of the page area's pixels, for comparing what two stand-ins show.
Image pageArea(const BrowserStandIn& s) {
    return cutRegion(s.framePixels(), s.pageRect().inclusive());
}

TEST(StandInScale, AtEachScaleTheZoomKeysFindTheOneToOnePage) {
    std::ostringstream plainRecord;
    BrowserStandIn plain(StandInOptions{}, std::nullopt, &plainRecord);
    const Image expected = pageArea(plain);
    struct Case {
        std::int32_t dpi;
        int zoomOuts;
        Size pageBefore;  // the page's own size at 100% zoom
    };
    const Case cases[] = {{120, 2, {678, 480}}, {144, 4, {565, 400}}, {288, 6, {282, 200}}};
    for (const Case& c : cases) {
        std::ostringstream record;
        BrowserStandIn standIn(StandInOptions{}, std::nullopt, &record);
        standIn.setMonitorDpi(c.dpi);
        EXPECT_EQ(standIn.game().scenario().pageSize, c.pageBefore) << c.dpi;
        EXPECT_NE(pageArea(standIn), expected) << c.dpi;
        standIn.zoomReset();
        for (int i = 0; i < c.zoomOuts; ++i) standIn.zoomOut();
        EXPECT_EQ(standIn.game().scenario().pageSize, (Size{848, 600})) << c.dpi;
        EXPECT_TRUE(pageArea(standIn) == expected) << c.dpi;
        EXPECT_EQ(standIn.areaToPage({400, 300}), (Point{400, 300})) << c.dpi;
        // One step further is no longer one-to-one.
        standIn.zoomIn();
        EXPECT_NE(standIn.areaToPage({400, 300}), (Point{400, 300})) << c.dpi;
        EXPECT_EQ(lines(record.str()).back(), "zoomin");
    }
}

TEST(StandInScale, ZoomStopsAtTheOuterLevels) {
    BrowserStandIn standIn(StandInOptions{}, std::nullopt, nullptr);
    for (int i = 0; i < 20; ++i) standIn.zoomOut();
    EXPECT_EQ(standIn.areaToPage({100, 40}), (Point{400, 160}));  // 25%
    for (int i = 0; i < 20; ++i) standIn.zoomIn();
    EXPECT_EQ(standIn.areaToPage({100, 40}), (Point{20, 8}));  // 500%
    standIn.zoomReset();
    EXPECT_EQ(standIn.areaToPage({100, 40}), (Point{100, 40}));
}

}  // namespace
}  // namespace ardwyn::sim
