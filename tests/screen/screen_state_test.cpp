// Game-area search and screen-state reading on painted captures of the
// simulated desktop: the search cycle and tracking, the mode order, the
// pressed button, the dialog answers, the board-screen steps, phase and
// colour detection and the dialog panel's markers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game_screen_fixture.h"

namespace ardwyn::testing {
namespace {

namespace tid = template_ids;

class ScreenStateTest : public GameScreenTest {
  protected:
    // Reads passes until one locates the game (the untracked search may need
    // up to six); the flags of that pass.
    ElementFlags readLocated() {
        for (int pass = 0; pass < 6; ++pass) {
            ElementFlags flags = screen.readScreenState();
            if (screen.search.screenMode != ScreenMode::NoScreen) return flags;
        }
        ADD_FAILURE() << "game area not found";
        return emptyFlags();
    }
};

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

// --- Board screen -------------------------------------------------------------

// A board-screen anchor with room for the panel, the tabs and the swatch.
constexpr Point kBoard{350, 600};
constexpr Colour kNearWhite = Colour::fromRgb(240, 240, 235);

Rect tabRect(int phase) {
    switch (phase) {
        case 1:
            return {kBoard.x + 48, kBoard.y + 11, kBoard.x + 113, kBoard.y + 23};
        case 2:
            return {kBoard.x + 115, kBoard.y + 11, kBoard.x + 161, kBoard.y + 22};
        default:
            return {kBoard.x + 163, kBoard.y + 10, kBoard.x + 208, kBoard.y + 22};
    }
}
constexpr Rect kSwatch{kBoard.x - 81, kBoard.y - 5, kBoard.x - 58, kBoard.y + 7};

struct PhaseCase {
    int first, second, third;  // near-white pixels in each tab
    int phase;
};
const PhaseCase kPhaseCases[] = {
    {30, 0, 0, 1},  {0, 30, 0, 2},  {0, 0, 30, 3}, {29, 0, 0, 0},
    {30, 30, 0, 0}, {0, 31, 40, 0}, {0, 0, 0, 0},  {29, 29, 30, 3},
};

TEST_F(ScreenStateTest, DetectPhaseNeedsExactlyOneHighlightedTab) {
    for (const PhaseCase& c : kPhaseCases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second) + " " +
                     std::to_string(c.third));
        clearCanvas();
        paintPixels(tabRect(1), kNearWhite, c.first);
        paintPixels(tabRect(2), kNearWhite, c.second);
        paintPixels(tabRect(3), kNearWhite, c.third);
        setGamePhase(9);
        beginPass(kBoard, ScreenMode::BoardScreen);
        screen.detectPhase();
        EXPECT_EQ(gamePhase(), c.phase);
    }
}

struct ColourCase {
    std::vector<std::pair<Colour, int>> pixels;
    PlayerColour colour;
};

TEST_F(ScreenStateTest, DetectOwnColourTakesTheFirstColourWithTwentyPixels) {
    const Colour green = Colour::fromRgb(90, 220, 88);
    const Colour purple = Colour::fromRgb(162, 127, 255);
    const Colour red = Colour::fromRgb(254, 82, 46);
    const Colour yellow = Colour::fromRgb(255, 212, 0);
    const Colour blue = Colour::fromRgb(79, 169, 255);
    const std::vector<ColourCase> cases = {
        {{{green, 20}}, PlayerColour::Green},
        {{{blue, 40}, {green, 20}}, PlayerColour::Green},
        {{{yellow, 40}, {purple, 20}}, PlayerColour::Purple},
        {{{yellow, 40}, {red, 20}}, PlayerColour::Red},
        {{{blue, 40}, {yellow, 20}}, PlayerColour::Yellow},
        {{{blue, 20}}, PlayerColour::Blue},
        {{{shifted(blue, 25), 20}}, PlayerColour::Blue},
        {{{blue, 19}, {green, 19}}, PlayerColour::None},
        {{{shifted(red, 26), 30}}, PlayerColour::None},
    };
    for (const ColourCase& c : cases) {
        clearCanvas();
        int row = kSwatch.top;
        for (const auto& [colour, count] : c.pixels) {
            paintPixels(Rect{kSwatch.left, row, kSwatch.right, kSwatch.bottom}, colour, count);
            row += 3;  // 24 pixels a row: the next colour starts on a fresh row
        }
        setOwnColour(PlayerColour::Red);
        beginPass(kBoard, ScreenMode::BoardScreen);
        screen.detectOwnColour();
        EXPECT_EQ(ownColour(), c.colour) << static_cast<int>(c.colour);
    }
}

TEST_F(ScreenStateTest, BoardPassWithPhaseReadsColourAndBoard) {
    paintTemplate(tid::boardFrame, kBoard);
    paintPixels(tabRect(2), kNearWhite, 40);
    paintPixels(kSwatch, Colour::fromRgb(254, 82, 46), 30);
    screen.anchor = kBoard;
    screen.initElementRects();
    paintTemplate(tid::attackButtonGreen,
                  centredHit(tid::attackButtonGreen,
                             Rect{kBoard.x + 220, kBoard.y - 16, kBoard.x + 248, kBoard.y + 3}));
    pendingClicks().push_back({5, 5});

    const ElementFlags flags = readLocated();
    EXPECT_EQ(screen.search.screenMode, ScreenMode::BoardScreen);
    EXPECT_EQ(gamePhase(), kPhaseAttack);
    EXPECT_TRUE(flags.seen(AttackPhaseButton));
    EXPECT_FALSE(flags.seen(FortifyPhaseButton));
    EXPECT_EQ(ownColour(), PlayerColour::Red);
    EXPECT_EQ(readBoard().size(), 42u);
    EXPECT_TRUE(pendingClicks().empty());
    const Rect preview{kBoard.x - 244, kBoard.y - 505, kBoard.x + 516, kBoard.y - 54};
    EXPECT_EQ(screen.search.previewRegion, preview);
    EXPECT_EQ(screen.search.previewImage.size(), (Size{preview.width(), preview.height()}));
}

TEST_F(ScreenStateTest, TwoHighlightedTabsLeaveThePhaseUndecidedAndTheBoardAlone) {
    paintTemplate(tid::boardFrame, kBoard);
    paintPixels(tabRect(2), kNearWhite, 40);
    paintPixels(tabRect(3), kNearWhite, 40);
    screen.anchor = kBoard;
    screen.initElementRects();
    paintTemplate(tid::attackButtonGreen,
                  centredHit(tid::attackButtonGreen, screen.elementRects[AttackPhaseButton]));
    readBoard().assign(3, mainType{});
    setOwnColour(PlayerColour::Green);

    const ElementFlags flags = readLocated();
    EXPECT_EQ(gamePhase(), kPhaseNone);
    EXPECT_FALSE(flags.seen(AttackPhaseButton));
    EXPECT_FALSE(flags.seen(FortifyPhaseButton));
    EXPECT_EQ(readBoard().size(), 3u) << "left unchanged without a phase";
    EXPECT_EQ(ownColour(), PlayerColour::Green);
}

TEST_F(ScreenStateTest, BrownBarSkipsPhaseDetection) {
    paintTemplate(tid::boardFrame, kBoard);
    paintPixels(tabRect(1), kNearWhite, 40);
    screen.anchor = kBoard;
    screen.initElementRects();
    paintTemplate(tid::brownBar, centredHit(tid::brownBar, screen.elementRects[BrownBar]));
    setGamePhase(kPhaseFortify);
    const ElementFlags flags = readLocated();
    EXPECT_TRUE(flags.seen(BrownBar));
    EXPECT_EQ(gamePhase(), kPhaseNone);
}

TEST_F(ScreenStateTest, OtherScreensEmptyTheBoardAndKeepPhaseAndColour) {
    paintTemplate(tid::tealFrame, {200, 300});
    readBoard().assign(42, mainType{});
    setGamePhase(kPhaseDeploy);
    setOwnColour(PlayerColour::Blue);
    (void)screen.readScreenState();
    EXPECT_TRUE(readBoard().empty());
    EXPECT_EQ(gamePhase(), kPhaseDeploy);
    EXPECT_EQ(ownColour(), PlayerColour::Blue);
}

// --- Dialog panel and its markers ---------------------------------------------

constexpr Point kPanel{kBoard.x - 200, kBoard.y - 500};  // inside element 23's rectangle

// The window point of a marker painted at (e, f) of a strip crop, and the
// click point it yields.
Point markerCentre(int strip, int e, int f) {
    return {kPanel.x + 61 + e, kPanel.y + (strip == 1 ? 31 : 55) + f};
}
Point markerClick(int strip, int e, int f) {
    return {kPanel.x + 61 + e, kPanel.y + (strip == 1 ? 36 : 60) + f};
}

TEST_F(ScreenStateTest, PanelSeenSkipsPhaseColourAndBoardAndCollectsMarkers) {
    paintTemplate(tid::boardFrame, kBoard);
    paintPixels(tabRect(1), kNearWhite, 40);
    paintPixels(kSwatch, Colour::fromRgb(254, 82, 46), 30);
    paintTemplate(tid::parchmentCorner, kPanel);
    for (const int e : {20, 120, 220}) paintTemplate(tid::panelMarker, markerCentre(1, e, 10));
    readBoard().assign(5, mainType{});
    setGamePhase(kPhaseFortify);
    setOwnColour(PlayerColour::Blue);
    setMovePoint(0, {10, 10});

    const ElementFlags flags = readLocated();
    EXPECT_TRUE(flags.seen(DialogPanel));
    EXPECT_EQ(gamePhase(), kPhaseNone);
    EXPECT_EQ(ownColour(), PlayerColour::Blue);
    EXPECT_EQ(readBoard().size(), 5u);
    EXPECT_EQ(movePoint(0), Point::none());
    ASSERT_EQ(pendingClicks().size(), 3u);
    for (const int e : {20, 120, 220}) {
        EXPECT_NE(std::find(pendingClicks().begin(), pendingClicks().end(), markerClick(1, e, 10)),
                  pendingClicks().end());
    }
    EXPECT_EQ(screen.search.previewRegion,
              (Rect{kPanel.x + 61, kPanel.y + 31, kPanel.x + 417, kPanel.y + 115}));
}

TEST_F(ScreenStateTest, PanelNotSeenEmptiesThePendingClicks) {
    paintTemplate(tid::boardFrame, kBoard);
    pendingClicks().push_back({1, 2});
    (void)readLocated();
    EXPECT_TRUE(pendingClicks().empty());
}

struct MarkerCase {
    const char* name;
    std::vector<int> firstStrip;   // x in the crop of each marker, all at f = 10
    std::vector<int> secondStrip;  // likewise, f = 12
    std::vector<Point> expected;   // the click points, in any order
};

TEST_F(ScreenStateTest, PanelMarkersComeFromTheFirstStripOnlyWhenItHoldsThree) {
    const std::vector<MarkerCase> cases = {
        {"three in the first",
         {20, 120, 220},
         {50},
         {markerClick(1, 20, 10), markerClick(1, 120, 10), markerClick(1, 220, 10)}},
        {"two in the first", {20, 120}, {50}, {markerClick(2, 50, 12)}},
        {"two in the first, none in the second", {20, 120}, {}, {}},
        {"none anywhere", {}, {}, {}},
        {"four in the second",
         {},
         {20, 100, 180, 260},
         {markerClick(2, 20, 12), markerClick(2, 100, 12), markerClick(2, 180, 12),
          markerClick(2, 260, 12)}},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearCanvas();
        for (const int e : c.firstStrip) paintTemplate(tid::panelMarker, markerCentre(1, e, 10));
        for (const int e : c.secondStrip) paintTemplate(tid::panelMarker, markerCentre(2, e, 12));
        beginPass(kBoard, ScreenMode::BoardScreen);
        screen.search.panelAnchor = kPanel;
        screen.search.lastMarkerPick = Point::none();
        screen.findPanelMarkers();
        std::vector<Point> got = pendingClicks();
        auto byX = [](Point a, Point b) { return a.x < b.x; };
        std::sort(got.begin(), got.end(), byX);
        std::vector<Point> want = c.expected;
        std::sort(want.begin(), want.end(), byX);
        EXPECT_EQ(got, want);
        if (want.empty()) {
            EXPECT_EQ(screen.search.lastMarkerPick, Point::none());
        } else {
            EXPECT_EQ(screen.search.lastMarkerPick, pendingClicks().front());
        }
    }
}

TEST_F(ScreenStateTest, MarkerPickAvoidsTheLastPickButTakesASingleMarker) {
    for (const int e : {20, 120, 220}) paintTemplate(tid::panelMarker, markerCentre(1, e, 10));
    beginPass(kBoard, ScreenMode::BoardScreen);
    screen.search.panelAnchor = kPanel;
    for (int round = 0; round < 20; ++round) {
        const Point last{markerClick(1, 120, 10).x + 29, 0};  // within 30 of the middle marker only
        screen.search.lastMarkerPick = last;
        screen.findPanelMarkers();
        ASSERT_EQ(pendingClicks().size(), 3u);
        EXPECT_NE(pendingClicks().front(), markerClick(1, 120, 10)) << round;
        EXPECT_EQ(screen.search.lastMarkerPick, pendingClicks().front());
    }

    clearCanvas();
    paintTemplate(tid::panelMarker, markerCentre(2, 120, 12));
    beginPass(kBoard, ScreenMode::BoardScreen);
    screen.search.lastMarkerPick = markerClick(2, 120, 12);
    screen.findPanelMarkers();
    ASSERT_EQ(pendingClicks().size(), 1u);
    EXPECT_EQ(pendingClicks().front(), markerClick(2, 120, 12));
    EXPECT_EQ(screen.search.lastMarkerPick, markerClick(2, 120, 12));
}

// A replaced marker picture that also matches the blot must not make the
// marker search loop for ever.
TEST_F(ScreenStateTest, MarkerSearchEndsEvenWhenTheBlotMatches) {
    templates.set(tid::panelMarker, Image(21, 3, colours::markGreen));
    fillRect(Rect{kPanel.x + 61, kPanel.y + 31, kPanel.x + 417, kPanel.y + 55}, colours::markGreen);
    beginPass(kBoard, ScreenMode::BoardScreen);
    screen.search.panelAnchor = kPanel;
    screen.findPanelMarkers();
    EXPECT_GE(pendingClicks().size(), 3u);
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
