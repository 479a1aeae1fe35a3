// Screen-state reading of the board screen on painted captures of the
// simulated desktop: phase and colour detection, the board's reading and the
// dialog panel's markers.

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

    // The same pixels again keep the picture's version (the panel does not
    // scale it again); one changed pixel in the region makes a new picture.
    const std::uint64_t version = screen.search.previewVersion;
    readLocated();
    EXPECT_EQ(screen.search.previewVersion, version);
    const Point changed{preview.left + 3, preview.bottom - 2};
    paintPixels(Rect{changed.x, changed.y, changed.x, changed.y}, Colour::fromRgb(1, 2, 3), 1);
    readLocated();
    EXPECT_EQ(screen.search.previewVersion, version + 1);
    EXPECT_EQ(screen.search.previewImage.pixel(changed.x - preview.left, changed.y - preview.top),
              Colour::fromRgb(1, 2, 3));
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

}  // namespace
}  // namespace ardwyn::testing
