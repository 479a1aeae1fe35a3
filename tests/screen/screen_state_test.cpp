// Game-area search and screen-state reading on painted captures of the
// simulated desktop: the search cycle and tracking, the mode order, the
// pressed button, the dialog answers and the pictures of the elements. The
// board screen's steps and the dialog panel are in
// board_screen_state_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game_screen_fixture.h"
namespace ardwyn::testing {
namespace {

namespace tid = template_ids;

using ScreenStateTest = GameScreenTest;

// --- Game-area search -------------------------------------------------------

struct CycleCase {
    Point anchor;
    int foundOnPass;
};

// The window is 1100 x 900: quarters split at 550 and 450, bands 520..580
// and 420..480. The two last places straddle the quarters' edges, so only a
// band holds the 12 x 20 anchor picture.
const CycleCase kCycleCases[] = {
    {{200, 200}, 1}, {{800, 200}, 2}, {{200, 700}, 3},
    {{800, 700}, 4}, {{550, 100}, 5}, {{100, 450}, 6},
};

TEST_F(ScreenStateTest, UntrackedSearchTriesOneRegionPerPass) {
    for (const CycleCase& c : kCycleCases) {
        SCOPED_TRACE(c.foundOnPass);
        GameScreen fresh{desk, templates};
        clearCanvas();
        paintTemplate(tid::boardFrame, c.anchor);
        for (int pass = 1; pass < c.foundOnPass; ++pass) {
            EXPECT_FALSE(fresh.locateGame()) << "pass " << pass;
            EXPECT_EQ(fresh.search.searchCycle, pass);
            EXPECT_TRUE(fresh.hasGameWindow());
            EXPECT_FALSE(fresh.isGameAreaKnown());
            EXPECT_EQ(fresh.search.screenMode, ScreenMode::NoScreen);
        }
        ASSERT_TRUE(fresh.locateGame());
        EXPECT_EQ(fresh.search.searchCycle, c.foundOnPass);
        EXPECT_EQ(fresh.anchor, c.anchor);
        EXPECT_EQ(fresh.search.screenMode, ScreenMode::BoardScreen);
        EXPECT_TRUE(fresh.search.areaTracked);
        EXPECT_EQ(fresh.elementRects[BrownBar],
                  (Rect{c.anchor.x + 81, c.anchor.y - 17, c.anchor.x + 181, c.anchor.y + 6}));
    }
}

TEST_F(ScreenStateTest, SearchCycleStartsAgainAfterSixPasses) {
    for (int pass = 1; pass <= 7; ++pass) EXPECT_FALSE(screen.locateGame());
    EXPECT_EQ(screen.search.searchCycle, 1);
}

TEST_F(ScreenStateTest, TrackingFollowsTheAnchorInTheBoxAroundTheLastHit) {
    paintTemplate(tid::boardFrame, {800, 700});
    for (int pass = 1; pass <= 4; ++pass) (void)screen.locateGame();
    ASSERT_TRUE(screen.search.areaTracked);

    // Moved by 20: still inside the 51 x 51 box.
    clearCanvas();
    paintTemplate(tid::boardFrame, {820, 690});
    ASSERT_TRUE(screen.locateGame());
    EXPECT_EQ(screen.search.searchCycle, 7);
    EXPECT_EQ(screen.anchor, (Point{820, 690}));
    EXPECT_EQ(screen.search.lastAnchorHit, (Point{820, 690}));

    // Moved out of the box: lost, and the next pass starts at region 1.
    clearCanvas();
    paintTemplate(tid::boardFrame, {200, 200});
    EXPECT_FALSE(screen.locateGame());
    EXPECT_EQ(screen.anchor, (Point{0, 0}));
    EXPECT_FALSE(screen.search.areaTracked);
    EXPECT_TRUE(screen.locateGame());
    EXPECT_EQ(screen.search.searchCycle, 1);
}

TEST_F(ScreenStateTest, OnePixelResizeWhileTrackingRestartsAtRegionOne) {
    paintTemplate(tid::boardFrame, {800, 700});
    for (int pass = 1; pass <= 4; ++pass) (void)screen.locateGame();
    ASSERT_TRUE(screen.locateGame());
    ASSERT_EQ(screen.search.searchCycle, 7);

    desk.resize(win, Size{kW + 1, kH});
    EXPECT_FALSE(screen.locateGame()) << "region 1 does not hold the anchor";
    EXPECT_EQ(screen.search.searchCycle, 1);
    EXPECT_FALSE(screen.search.areaTracked);
    EXPECT_TRUE(screen.hasGameWindow());
    EXPECT_EQ(screen.anchor, (Point{0, 0}));
}

TEST_F(ScreenStateTest, MovingTheWindowKeepsTracking) {
    paintTemplate(tid::boardFrame, {800, 700});
    for (int pass = 1; pass <= 4; ++pass) (void)screen.locateGame();
    desk.move(win, Point{40, 30});
    EXPECT_TRUE(screen.locateGame());
    EXPECT_EQ(screen.search.searchCycle, 7);
}

TEST_F(ScreenStateTest, NoGameWindowDropsTrackingAndTheAnchor) {
    paintTemplate(tid::boardFrame, {200, 200});
    ASSERT_TRUE(screen.locateGame());
    desk.destroyWindow(win);
    EXPECT_FALSE(screen.locateGame());
    EXPECT_FALSE(screen.hasGameWindow());
    EXPECT_FALSE(screen.search.areaTracked);
    EXPECT_EQ(screen.anchor, (Point{0, 0}));
    EXPECT_EQ(screen.readScreenState(), emptyFlags());
}

struct ModeCase {
    const char* name;
    std::vector<int> templateIds;  // painted side by side in region 1
    ScreenMode mode;
    int anchorIndex;  // which of them gives the anchor
};

// One of each alone, then pairs that show the search order.
const ModeCase kModeCases[] = {
    {"blue frame", {994}, ScreenMode::BlueFrameScreen, 0},
    {"board", {157}, ScreenMode::BoardScreen, 0},
    {"teal frame", {211}, ScreenMode::TealFrameScreen, 0},
    {"play button", {171}, ScreenMode::PlayButtonScreen, 0},
    {"small yellow", {173}, ScreenMode::SmallYellowButtonScreen, 0},
    {"small yellow, other shade", {174}, ScreenMode::SmallYellowButtonScreen, 0},
    {"blue frame before board", {157, 994}, ScreenMode::BlueFrameScreen, 1},
    {"board before teal frame", {211, 157}, ScreenMode::BoardScreen, 1},
    {"teal frame before play button", {171, 211}, ScreenMode::TealFrameScreen, 1},
    {"play button before small yellow", {173, 171}, ScreenMode::PlayButtonScreen, 1},
    {"173 before 174", {174, 173}, ScreenMode::SmallYellowButtonScreen, 1},
};

TEST_F(ScreenStateTest, ScreenTemplatesAreTriedInModeOrder) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.name);
        GameScreen fresh{desk, templates};
        clearCanvas();
        std::vector<Point> places;
        for (std::size_t i = 0; i < c.templateIds.size(); ++i) {
            places.push_back(Point{100 + static_cast<int>(i) * 150, 200});
            paintTemplate(c.templateIds[i], places.back());
        }
        ASSERT_TRUE(fresh.locateGame());
        EXPECT_EQ(fresh.search.screenMode, c.mode);
        EXPECT_EQ(fresh.anchor, places[static_cast<std::size_t>(c.anchorIndex)]);
    }
}

TEST_F(ScreenStateTest, ConfirmedYellowEdgeComesFirstAndUnconfirmedFallsThrough) {
    paintTemplate(tid::boardFrame, {100, 100});
    paintYellowButton({200, 300});
    ASSERT_TRUE(screen.locateGame());
    EXPECT_EQ(screen.search.screenMode, ScreenMode::YellowButtonScreen);
    EXPECT_EQ(screen.anchor, (Point{200, 300}));

    GameScreen fresh{desk, templates};
    fillRect(belowRect({200, 300}), kPageGrey);  // no border: not an action button
    ASSERT_TRUE(fresh.locateGame());
    EXPECT_EQ(fresh.search.screenMode, ScreenMode::BoardScreen);
    EXPECT_EQ(fresh.anchor, (Point{100, 100}));
}

TEST_F(ScreenStateTest, AnchorInLeftThirdOnlyStrictlyLeftOfAThird) {
    // w / 3 = 366 for the 1100-pixel window.
    for (const auto& [x, leftThird] : {std::pair{365, true}, std::pair{366, false}}) {
        SCOPED_TRACE(x);
        GameScreen fresh{desk, templates};
        clearCanvas();
        paintYellowButton({x, 300});
        ASSERT_TRUE(fresh.locateGame());
        EXPECT_EQ(fresh.search.screenMode, ScreenMode::YellowButtonScreen);
        EXPECT_EQ(fresh.search.anchorInLeftThird, leftThird);
    }
}

TEST_F(ScreenStateTest, HomeIconIsFoundWithSomePixelsWrong) {
    const Point icon{kW - 30, 200};
    paintTemplate(tid::homeIcon, icon);
    fillRect(Rect{icon.x - 11, icon.y - 11, icon.x + 11, icon.y - 9}, colours::white);  // 69 pixels
    (void)screen.locateGame();
    EXPECT_TRUE(screen.discovery.homeIconSeen);
    EXPECT_EQ(screen.discovery.homeIconPoint, icon);

    fillRect(Rect{icon.x - 11, icon.y - 8, icon.x + 11, icon.y - 8}, colours::white);  // 92 in all
    (void)screen.locateGame();
    EXPECT_FALSE(screen.discovery.homeIconSeen);
}

// --- The pressed button ----------------------------------------------------

TEST_F(ScreenStateTest, HeldButtonWhileTrackedReturnsTheLastFlagsUnchanged) {
    const Point anchor{200, 300};
    paintTemplate(tid::playButtonEnd, anchor);
    screen.anchor = anchor;
    screen.initElementRects();
    const Point play = centredHit(tid::playWord, screen.elementRects[PlayButton]);
    paintTemplate(tid::playWord, play);
    const ElementFlags first = screen.readScreenState();
    ASSERT_TRUE(first.seen(PlayButton));

    clearCanvas();  // the screen changes while the button is held
    desk.setPhysicalButtonDown(PhysicalButton::Left, true);
    EXPECT_EQ(screen.readScreenState(), first);
    EXPECT_EQ(screen.search.screenMode, ScreenMode::NoScreen);
    EXPECT_EQ(screen.anchor, anchor);

    desk.setPhysicalButtonDown(PhysicalButton::Left, false);
    EXPECT_EQ(screen.readScreenState(), emptyFlags());
}

TEST_F(ScreenStateTest, HeldButtonWhileNotTrackedReturnsNothingSeen) {
    desk.setButtonsSwapped(true);
    desk.setPhysicalButtonDown(PhysicalButton::Right, true);  // the primary one when swapped
    paintTemplate(tid::boardFrame, {200, 200});
    EXPECT_EQ(screen.readScreenState(), emptyFlags());
    EXPECT_FALSE(screen.hasGameWindow()) << "the pass stops before looking for the window";
}

// --- Screen-state reading ---------------------------------------------------

TEST_F(ScreenStateTest, AnchorWithoutAnyElementGivesAllDots) {
    paintTemplate(tid::playButtonEnd, {200, 300});
    EXPECT_EQ(screen.readScreenState(), emptyFlags());
    EXPECT_TRUE(screen.isGameAreaKnown());
    EXPECT_EQ(screen.search.screenMode, ScreenMode::PlayButtonScreen);
    EXPECT_EQ(screen.search.lastFlags, emptyFlags());
}

struct DialogCase {
    bool joiningPlayer, missingPlayer, alwaysPlayAgain;
    const char* flags3to6;  // NoButton, YesButton, PlayAgainButton, StartGameButton
};

const DialogCase kDialogCases[] = {
    {true, true, true, ".XXX"},  {false, true, true, "X.XX"},   {true, false, true, ".XX."},
    {true, true, false, ".X.X"}, {false, false, false, "X..."},
};

TEST_F(ScreenStateTest, OnlyTheDialogButtonsTheSettingsChooseAreLookedFor) {
    const Point anchor{300, 400};
    paintTemplate(tid::playButtonEnd, anchor);  // a located pass of any mode
    const Point no{300, 100};
    const Point yes{400, 100};
    const Point again{300, 200};
    const Point start{450, 300};
    paintTemplate(tid::noText, no);
    paintTemplate(tid::yesText, yes);
    paintTemplate(tid::playAgainText, again);
    paintTemplate(tid::startGameText, start);

    for (const DialogCase& c : kDialogCases) {
        SCOPED_TRACE(c.flags3to6);
        settings().JoiningPlayer = c.joiningPlayer;
        settings().MissingPlayer = c.missingPlayer;
        settings().AlwaysPlayAgain = c.alwaysPlayAgain;
        const ElementFlags flags = screen.readScreenState();
        EXPECT_EQ(flags.text().substr(3, 4), c.flags3to6);
        if (flags.seen(NoButton)) {
            EXPECT_EQ(screen.elementRects[NoButton],
                      (Rect{no.x - 15, no.y - 12, no.x + 15, no.y + 12}));
        }
    }
}

TEST_F(ScreenStateTest, TealFrameScreenLooksForTheSeaGreenPatch) {
    const Point anchor{200, 300};
    paintTemplate(tid::tealFrame, anchor);
    screen.anchor = anchor;
    screen.initElementRects();
    paintTemplate(tid::seaGreenPatch,
                  centredHit(tid::seaGreenPatch, screen.elementRects[SeaGreenPatch]));
    const ElementFlags flags = screen.readScreenState();
    EXPECT_TRUE(flags.seen(SeaGreenPatch));
    EXPECT_TRUE(screen.search.tealFrameScreenActive);

    clearCanvas();
    paintTemplate(tid::playButtonEnd, anchor);
    (void)screen.readScreenState();
    EXPECT_FALSE(screen.search.tealFrameScreenActive);
}

TEST_F(ScreenStateTest, ModeDetectorsRunOnTheirScreens) {
    struct Case {
        int anchorTemplate;
        int elementTemplate;
        Element element;
    };
    const Case cases[] = {
        {tid::blueFrameCorner, tid::largeYellowFace, LargeYellowButton},
        {tid::playButtonEnd, tid::playWordAlt, PlayButton},
        {tid::smallYellowFace, tid::smallYellowFaceAlt, SmallYellowButton},
    };
    const Point anchor{300, 350};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        GameScreen fresh{desk, templates};
        clearCanvas();
        paintTemplate(c.anchorTemplate, anchor);
        fresh.anchor = anchor;
        fresh.initElementRects();
        const Rect r = fresh.elementRects[c.element];
        // Clear of the anchor picture.
        paintTemplate(c.elementTemplate,
                      centredHit(c.elementTemplate,
                                 Rect{std::max(r.left, anchor.x + 20), r.top, r.right, r.bottom}));
        ElementFlags expected = emptyFlags();
        expected.mark(c.element);
        EXPECT_EQ(fresh.readScreenState(), expected);
    }
}

// --- Pictures of the elements -------------------------------------------------

TEST_F(ScreenStateTest, FirstPictureOfAnElementIsKeptForTheRun) {
    beginPass({300, 400}, ScreenMode::BoardScreen);
    ElementFlags flags = emptyFlags();
    flags.mark(BrownBar, 'X');
    fillRect(screen.elementRects[BrownBar], colours::white);
    beginPass({300, 400}, ScreenMode::BoardScreen);
    screen.cacheElementPictures(flags);
    const Image first = screen.search.elementPictures[BrownBar];
    EXPECT_EQ(first.size(), (Size{101, 24}));
    EXPECT_EQ(first.pixel(0, 0), colours::white);
    EXPECT_TRUE(screen.search.elementPictures[SmallGreenButton].empty());

    clearCanvas();
    beginPass({300, 400}, ScreenMode::BoardScreen);
    screen.cacheElementPictures(flags);
    EXPECT_EQ(screen.search.elementPictures[BrownBar], first);
    screen.cacheElementPictures("X");  // a short string reads only what it holds
    EXPECT_FALSE(screen.search.elementPictures[PlayButton].empty());
}

}  // namespace
}  // namespace ardwyn::testing
