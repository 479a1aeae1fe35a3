// The element detectors on small painted captures: which pictures each one
// finds, at which tolerance, and how it moves rectangles.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game_screen_fixture.h"

namespace ardwyn::testing {
namespace {

namespace tid = template_ids;

using Detector = char (GameScreen::*)();

// Chosen so that every element rectangle lies inside the 1100 x 900 window.
constexpr Point kAnchor{300, 600};

struct Move {
    int left, top, right, bottom;  // the element's new rectangle around the hit
};

struct DetectorCase {
    const char* name;
    Detector detect;
    Element element;
    std::vector<int> templateIds;  // each alone must be found
    int tolerance;
    std::optional<Move> move;
};

const std::vector<DetectorCase>& detectorCases() {
    static const std::vector<DetectorCase> cases = {
        {"PlayButton", &GameScreen::detectPlayButton, PlayButton, {172, 175}, 35, {}},
        {"LargeYellowButton",
         &GameScreen::detectLargeYellowButton,
         LargeYellowButton,
         {995},
         25,
         Move{-20, -13, 101, 12}},
        {"SeaGreenPatch", &GameScreen::detectSeaGreenPatch, SeaGreenPatch, {212}, 35, {}},
        {"NoButton", &GameScreen::detectNoButton, NoButton, {210}, 65, Move{-15, -12, 15, 12}},
        {"YesButton", &GameScreen::detectYesButton, YesButton, {209}, 65, Move{-15, -12, 15, 12}},
        {"PlayAgainButton",
         &GameScreen::detectPlayAgainButton,
         PlayAgainButton,
         {208},
         65,
         Move{-35, -15, 35, 12}},
        {"StartGameButton",
         &GameScreen::detectStartGameButton,
         StartGameButton,
         {207},
         65,
         Move{-35, -12, 35, 12}},
        {"BlueColourButton",
         &GameScreen::detectBlueColourButton,
         BlueColourButton,
         {176, 177},
         35,
         {}},
        {"RedColourButton",
         &GameScreen::detectRedColourButton,
         RedColourButton,
         {203, 204},
         35,
         {}},
        {"PurpleColourButton",
         &GameScreen::detectPurpleColourButton,
         PurpleColourButton,
         {201, 202},
         35,
         {}},
        {"GreenColourButton",
         &GameScreen::detectGreenColourButton,
         GreenColourButton,
         {197, 199},
         35,
         {}},
        {"YellowColourButton",
         &GameScreen::detectYellowColourButton,
         YellowColourButton,
         {205, 206},
         35,
         {}},
        {"LowerTanEdge", &GameScreen::detectLowerTanEdge, LowerTanEdge, {193, 194}, 35, {}},
        {"UpperTanEdge", &GameScreen::detectUpperTanEdge, UpperTanEdge, {190, 191}, 35, {}},
        {"LowerTanButton", &GameScreen::detectLowerTanButton, LowerTanButton, {188, 189}, 15, {}},
        {"UpperTanButton", &GameScreen::detectUpperTanButton, UpperTanButton, {186, 187}, 35, {}},
        {"SmallGreenButton",
         &GameScreen::detectSmallGreenButton,
         SmallGreenButton,
         {178, 179},
         35,
         {}},
        {"SmallYellowButton",
         &GameScreen::detectSmallYellowButton,
         SmallYellowButton,
         {173, 174},
         35,
         Move{-5, -9, 78, 11}},
        {"GameEndButton (tan strip)",
         &GameScreen::detectGameEndButton,
         GameEndButton,
         {195, 200},
         35,
         {}},
        {"AttackPhaseButton",
         &GameScreen::detectAttackPhaseButton,
         AttackPhaseButton,
         {180, 181},
         35,
         {}},
        {"FortifyPhaseButton",
         &GameScreen::detectFortifyPhaseButton,
         FortifyPhaseButton,
         {182, 183},
         35,
         {}},
        {"BrownBar", &GameScreen::detectBrownBar, BrownBar, {184}, 35, {}},
    };
    return cases;
}

using DetectorTest = GameScreenTest;

// Every template of every detector is found alone, at exactly its tolerance,
// and lost one step beyond it; a miss leaves every rectangle as it was.
TEST_F(DetectorTest, EachDetectorFindsEachOfItsTemplatesWithinItsTolerance) {
    for (const DetectorCase& c : detectorCases()) {
        for (const int id : c.templateIds) {
            for (const int delta : {0, c.tolerance, c.tolerance + 1}) {
                SCOPED_TRACE(std::string(c.name) + " template " + std::to_string(id) + " delta " +
                             std::to_string(delta));
                clearCanvas();
                screen.anchor = kAnchor;
                screen.initElementRects();
                const Rect searched = screen.elementRects[c.element];
                const Point hit = centredHit(id, searched);
                paintTemplate(id, hit, delta);
                beginPass(kAnchor, ScreenMode::BoardScreen);
                const auto before = screen.elementRects;

                const char answer = (screen.*c.detect)();

                if (delta > c.tolerance) {
                    EXPECT_EQ(answer, '.');
                    if (c.element != GameEndButton) {
                        EXPECT_EQ(screen.elementRects, before);
                    }
                    continue;
                }
                EXPECT_EQ(answer, 'X');
                auto expected = before;
                if (c.move) {
                    expected[c.element] = Rect{hit.x + c.move->left, hit.y + c.move->top,
                                               hit.x + c.move->right, hit.y + c.move->bottom};
                }
                EXPECT_EQ(screen.elementRects, expected);
            }
        }
    }
}

TEST_F(DetectorTest, NothingPaintedAnswersDotForEveryDetector) {
    beginPass(kAnchor, ScreenMode::BoardScreen);
    const auto before = screen.elementRects;
    for (const DetectorCase& c : detectorCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((screen.*c.detect)(), '.');
    }
    EXPECT_EQ(screen.detectDialogPanel(), '.');
    for (int i = 0; i < kElementCount; ++i) {
        if (i == GameEndButton) continue;  // widened by its second stage
        EXPECT_EQ(screen.elementRects[static_cast<std::size_t>(i)],
                  before[static_cast<std::size_t>(i)])
            << i;
    }
}

// Each search runs with its own tolerance: a wide search just before a
// narrow one must not widen the narrow one.
TEST_F(DetectorTest, ToleranceDoesNotCarryOverFromOneDetectorToTheNext) {
    screen.anchor = kAnchor;
    screen.initElementRects();
    paintTemplate(tid::noText, centredHit(tid::noText, screen.elementRects[NoButton]), 65);
    paintTemplate(tid::lowerTanFaceDark,
                  centredHit(tid::lowerTanFaceDark, screen.elementRects[LowerTanButton]), 16);
    beginPass(kAnchor, ScreenMode::BoardScreen);
    EXPECT_EQ(screen.detectNoButton(), 'X');
    EXPECT_EQ(screen.detectLowerTanButton(), '.');
}

TEST_F(DetectorTest, LargeYellowButtonMovesThePlayElementOnlyOnTheBlueFrameScreen) {
    screen.anchor = kAnchor;
    screen.initElementRects();
    const Point hit = centredHit(tid::largeYellowFace, screen.elementRects[LargeYellowButton]);
    paintTemplate(tid::largeYellowFace, hit);
    const Rect moved{hit.x - 20, hit.y - 13, hit.x + 101, hit.y + 12};

    beginPass(kAnchor, ScreenMode::BlueFrameScreen);
    ASSERT_EQ(screen.detectLargeYellowButton(), 'X');
    EXPECT_EQ(screen.elementRects[LargeYellowButton], moved);
    EXPECT_EQ(screen.elementRects[PlayButton], moved);

    beginPass(kAnchor, ScreenMode::BoardScreen);
    const Rect playBefore = screen.elementRects[PlayButton];
    ASSERT_EQ(screen.detectLargeYellowButton(), 'X');
    EXPECT_EQ(screen.elementRects[LargeYellowButton], moved);
    EXPECT_EQ(screen.elementRects[PlayButton], playBefore);
}

TEST_F(DetectorTest, DialogPanelReAnchorsTheDialogElementsAndTheScoreRegion) {
    const Point p{100, 150};  // inside element 23's rectangle (36..433, 37..486)
    paintTemplate(tid::parchmentCorner, p);
    beginPass(kAnchor, ScreenMode::BoardScreen);
    auto expected = screen.elementRects;

    ASSERT_EQ(screen.detectDialogPanel(), 'X');

    EXPECT_EQ(screen.search.panelAnchor, p);
    EXPECT_EQ(screen.search.scoreRegion, (Rect{p.x + 359, p.y + 88, p.x + 446, p.y + 117}));
    const std::array<std::pair<Element, Rect>, 10> moved = {{
        {BlueColourButton, {478, 208, 564, 236}},
        {RedColourButton, {193, 209, 279, 236}},
        {PurpleColourButton, {287, 208, 374, 236}},
        {GreenColourButton, {383, 209, 469, 237}},
        {YellowColourButton, {99, 208, 183, 236}},
        {LowerTanEdge, {235, 193, 290, 227}},
        {UpperTanEdge, {236, 146, 288, 181}},
        {LowerTanButton, {186, 193, 290, 226}},
        {UpperTanButton, {188, 148, 288, 180}},
        {GameEndButton, {292, 403, 412, 439}},
    }};
    for (const auto& [element, offsets] : moved) {
        expected[element] = offsets.translated(p.x, p.y);
    }
    EXPECT_EQ(screen.elementRects, expected);
}

TEST_F(DetectorTest, DialogPanelMissKeepsPanelAnchorAndRectangles) {
    beginPass(kAnchor, ScreenMode::BoardScreen);
    const auto before = screen.elementRects;
    EXPECT_EQ(screen.detectDialogPanel(), '.');
    EXPECT_EQ(screen.elementRects, before);
    EXPECT_EQ(screen.search.panelAnchor, Point::none());
}

// --- Game-end button and the yellow-button confirmation ---------------------

// A yellow left end inside the widened game-end rectangle around kAnchor.
constexpr Point kYellowHit{kAnchor.x - 40, kAnchor.y + 30};

TEST_F(DetectorTest, GameEndTanStripWinsAndKeepsItsRectangle) {
    screen.anchor = kAnchor;
    screen.initElementRects();
    const Rect initial = screen.elementRects[GameEndButton];
    paintTemplate(tid::tanStripLight, centredHit(tid::tanStripLight, initial));
    paintYellowButton(kYellowHit);
    beginPass(kAnchor, ScreenMode::BoardScreen);
    EXPECT_EQ(screen.detectGameEndButton(), 'X');
    EXPECT_EQ(screen.elementRects[GameEndButton], initial);
}

TEST_F(DetectorTest, GameEndYellowButtonMovesTheRectangleNextToTheLeftEnd) {
    for (const int id : {tid::yellowEndShort, tid::yellowEndNarrow, tid::yellowEndWide}) {
        SCOPED_TRACE(id);
        clearCanvas();
        paintTemplate(id, kYellowHit);
        paintPixels(labelRect(kYellowHit), kLabelGrey, 60);
        fillRect(belowRect(kYellowHit), kOrange);
        beginPass(kAnchor, ScreenMode::YellowButtonScreen);
        EXPECT_EQ(screen.detectGameEndButton(), 'X');
        EXPECT_EQ(
            screen.elementRects[GameEndButton],
            (Rect{kYellowHit.x + 30, kYellowHit.y - 12, kYellowHit.x + 152, kYellowHit.y + 15}));
    }
}

struct ConfirmCase {
    const char* name;
    Colour labelColour;
    int labelPixels;
    Colour secondLabelColour;
    int secondLabelPixels;
    int orangeBelow;
    int orangeAbove;
    bool confirmed;
};

// The label test needs 50 dark pixels of one kind (the two kinds are not
// added up); the border test 10 orange pixels below, or failing that above.
const ConfirmCase kConfirmCases[] = {
    {"grey label, orange below", Colour::fromRgb(33, 33, 33), 50, colours::black, 0, 10, 0, true},
    {"black label, orange above", colours::black, 50, colours::black, 0, 0, 10, true},
    {"grey at tolerance 5", Colour::fromRgb(38, 28, 38), 50, colours::black, 0, 10, 0, true},
    {"grey beyond tolerance", Colour::fromRgb(39, 33, 33), 60, colours::black, 0, 10, 0, false},
    {"49 label pixels", Colour::fromRgb(33, 33, 33), 49, colours::black, 0, 10, 0, false},
    {"25 grey and 25 black", Colour::fromRgb(33, 33, 33), 25, colours::black, 25, 10, 0, false},
    {"no orange border", Colour::fromRgb(33, 33, 33), 60, colours::black, 0, 0, 0, false},
    {"9 below and 9 above", Colour::fromRgb(33, 33, 33), 60, colours::black, 0, 9, 9, false},
    {"no label", Colour::fromRgb(33, 33, 33), 0, colours::black, 0, 20, 20, false},
};

TEST_F(DetectorTest, ConfirmYellowButtonNeedsDarkLabelAndOrangeBorder) {
    for (const ConfirmCase& c : kConfirmCases) {
        SCOPED_TRACE(c.name);
        clearCanvas();
        const Rect label = labelRect(kYellowHit);
        paintPixels(label, c.labelColour, c.labelPixels);
        // The second kind goes on the last rows, clear of the first.
        paintPixels(Rect{label.left, label.bottom - 2, label.right, label.bottom},
                    c.secondLabelColour, c.secondLabelPixels);
        paintPixels(belowRect(kYellowHit), kOrange, c.orangeBelow);
        paintPixels(aboveRect(kYellowHit), Colour::fromRgb(225, 180, 30), c.orangeAbove);
        paintTemplate(tid::yellowEndShort, kYellowHit);
        beginPass(kAnchor, ScreenMode::YellowButtonScreen);

        EXPECT_EQ(screen.confirmYellowButton(kYellowHit), c.confirmed);
        EXPECT_EQ(screen.detectGameEndButton(), c.confirmed ? 'X' : '.');
        if (!c.confirmed) {
            EXPECT_EQ(screen.elementRects[GameEndButton],
                      (Rect{kAnchor.x - 82, kAnchor.y - 66, kAnchor.x + 216, kAnchor.y + 86}))
                << "the widened rectangle stays";
        }
    }
}

// Only the first yellow end found is judged: an unconfirmed 998 hides a
// confirmed 997 elsewhere in the rectangle.
TEST_F(DetectorTest, GameEndJudgesOnlyTheFirstYellowEndFound) {
    const Point unconfirmed{kAnchor.x - 60, kAnchor.y - 50};
    paintTemplate(tid::yellowEndShort, unconfirmed);
    const Point confirmed{kAnchor.x - 40, kAnchor.y + 40};
    paintTemplate(tid::yellowEndNarrow, confirmed);
    paintPixels(labelRect(confirmed), kLabelGrey, 60);
    fillRect(belowRect(confirmed), kOrange);
    beginPass(kAnchor, ScreenMode::YellowButtonScreen);
    EXPECT_TRUE(screen.confirmYellowButton(confirmed));
    EXPECT_EQ(screen.detectGameEndButton(), '.');
}

}  // namespace
}  // namespace ardwyn::testing
