// Board reading: the label geometry, the owner decided from the label's
// colour, the army counts and the game-end score read from painted digits.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/label_geometry.h"
#include "game_screen_fixture.h"
#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"

namespace ardwyn::testing {
namespace {

namespace lg = label_geometry;

// Click point of each territory relative to the anchor, as the board's
// labels place them.
constexpr std::array<Point, kTerritoryCount> kClickOffsets = {{
    {-209, -445}, {-128, -446}, {18, -459},  {-156, -393}, {-88, -389}, {-31, -382}, {-141, -337},
    {-66, -324},  {-123, -274}, {-62, -243}, {1, -183},    {-70, -184}, {-48, -111}, {85, -412},
    {51, -355},   {159, -424},  {155, -345}, {80, -300},   {146, -295}, {223, -383}, {116, -196},
    {181, -231},  {224, -164},  {173, -141}, {179, -71},   {248, -84},  {238, -238}, {323, -252},
    {284, -319},  {300, -379},  {335, -454}, {371, -299},  {404, -248}, {418, -349}, {396, -403},
    {413, -456},  {480, -457},  {493, -354}, {385, -171},  {453, -190}, {422, -105}, {501, -110},
}};

TEST(LabelGeometry, ClickPointsOfAllTerritories) {
    const Point anchor{300, 500};
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const Point offset = kClickOffsets[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(lg::clickPoint(anchor, n), anchor.translated(offset.x, offset.y)) << n;
    }
}

TEST(LabelGeometry, BoxesAndTheThreeMovedClickPoints) {
    const Point anchor{300, 500};
    EXPECT_EQ(lg::labelBox(anchor, 1), (Rect{78, 50, 103, 73}));
    EXPECT_EQ(lg::clickPoint(anchor, 1), (Point{91, 55}));
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const Rect box = lg::labelBox(anchor, n);
        EXPECT_EQ(box.width(), 26);
        EXPECT_EQ(box.height(), 24);
        const Rect army = lg::armyCountRect(box);
        EXPECT_EQ(army.width(), 21);
        EXPECT_EQ(army.height(), 14);
    }
    const Rect box18 = lg::labelBox(anchor, 18);
    EXPECT_EQ(lg::clickPoint(anchor, 18), (Point{box18.right + 3, box18.top + 5}));
    const Rect box19 = lg::labelBox(anchor, 19);
    EXPECT_EQ(lg::clickPoint(anchor, 19).y, box19.top) << "on the box's top row";
    const Rect box26 = lg::labelBox(anchor, 26);
    EXPECT_EQ(lg::clickPoint(anchor, 26), (Point{box26.left + 6, box26.top + 5}));
}

TEST(LabelGeometry, NumbersOutsideTheMapGiveNothing) {
    for (const int n : {0, 43, -1}) {
        EXPECT_EQ(lg::clickPoint({300, 500}, n), Point::none()) << n;
        EXPECT_LT(lg::labelBox({300, 500}, n).width(), 1) << n;
    }
}

TEST(LabelGeometry, PaletteColoursOfEachOwner) {
    EXPECT_EQ(lg::labelColour(PlayerColour::Blue)->packed(), 14389340u);
    EXPECT_EQ(lg::labelColour(PlayerColour::Red)->packed(), 2709479u);
    EXPECT_EQ(lg::labelColour(PlayerColour::Green)->packed(), 7660407u);
    EXPECT_EQ(lg::labelColour(PlayerColour::Purple)->packed(), 15566761u);
    EXPECT_EQ(lg::labelColour(PlayerColour::Yellow)->packed(), 2873838u);
    EXPECT_FALSE(lg::labelColour(PlayerColour::None).has_value());
}

// --- Reading the board --------------------------------------------------------

constexpr Point kBoardAnchor{300, 500};

class BoardReadingTest : public GameScreenTest {
  protected:
    // Paints territory n's label: `pixels` of each colour on its first rows,
    // and `armies` in black on a white army-count field (none when negative).
    void paintLabel(int n, const std::vector<std::pair<Colour, int>>& pixels, int armies) {
        const Rect box = lg::labelBox(kBoardAnchor, n);
        int row = box.top;
        for (const auto& [colour, count] : pixels) {
            paintPixels(Rect{box.left, row, box.right, box.bottom}, colour, count);
            ++row;
        }
        if (armies >= 0) {
            const Rect field = lg::armyCountRect(box);
            fillRect(field, colours::white);
            drawNumber(canvas(), field.topLeft().translated(1, 2), armies, FONT_ARMIES,
                       colours::black, colours::white);
        }
    }

    const mainType& territory(int n) { return readBoard().at(static_cast<std::size_t>(n - 1)); }
};

struct OwnerCase {
    const char* name;
    std::vector<std::pair<Colour, int>> pixels;
    PlayerColour owner;
};

TEST_F(BoardReadingTest, OwnerIsTheFirstPaletteColourWithTwoPixels) {
    const Colour blue = Colour::fromRgb(92, 144, 219);
    const Colour red = Colour::fromRgb(231, 87, 41);
    const Colour green = Colour::fromRgb(119, 227, 116);
    const Colour purple = Colour::fromRgb(169, 135, 237);
    const Colour yellow = Colour::fromRgb(238, 217, 43);
    const std::vector<OwnerCase> cases = {
        {"1 blue + 3 red", {{blue, 1}, {red, 3}}, PlayerColour::Red},
        {"2 yellow + 2 blue", {{yellow, 2}, {blue, 2}}, PlayerColour::Blue},
        {"blue off by 5", {{Colour::fromRgb(97, 149, 224), 2}}, PlayerColour::Blue},
        {"blue off by 6 in red", {{Colour::fromRgb(98, 144, 219), 2}}, PlayerColour::None},
        {"green before purple", {{purple, 10}, {green, 2}}, PlayerColour::Green},
        {"purple before yellow", {{yellow, 10}, {purple, 2}}, PlayerColour::Purple},
        {"yellow alone", {{yellow, 2}}, PlayerColour::Yellow},
        {"one of each",
         {{blue, 1}, {red, 1}, {green, 1}, {purple, 1}, {yellow, 1}},
         PlayerColour::None},
        {"nothing", {}, PlayerColour::None},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearCanvas();
        paintLabel(7, c.pixels, -1);
        beginPass(kBoardAnchor, ScreenMode::BoardScreen);
        screen.readTerritories();
        EXPECT_EQ(territory(7).owner, static_cast<int>(c.owner));
    }
}

TEST_F(BoardReadingTest, PixelsJustOutsideTheLabelBoxDoNotCount) {
    const Rect box = lg::labelBox(kBoardAnchor, 5);
    const Colour red = Colour::fromRgb(231, 87, 41);
    fillRect(Rect{box.left - 1, box.top, box.left - 1, box.bottom}, red);
    fillRect(Rect{box.left, box.bottom + 1, box.right, box.bottom + 1}, red);
    fillRect(Rect{box.right, box.bottom, box.right, box.bottom}, red);  // one inside
    beginPass(kBoardAnchor, ScreenMode::BoardScreen);
    screen.readTerritories();
    EXPECT_EQ(territory(5).owner, 0);
    fillRect(Rect{box.left, box.top, box.left, box.top}, red);  // a second one inside
    beginPass(kBoardAnchor, ScreenMode::BoardScreen);
    screen.readTerritories();
    EXPECT_EQ(territory(5).owner, static_cast<int>(PlayerColour::Red));
}

TEST_F(BoardReadingTest, ReadsAllFortyTwoTerritoriesInOrder) {
    const Colour blue = Colour::fromRgb(92, 144, 219);
    const Colour yellow = Colour::fromRgb(238, 217, 43);
    for (int n = 1; n <= kTerritoryCount; ++n) {
        paintLabel(n, {{n % 2 == 0 ? blue : yellow, 8}}, n == 42 ? -1 : n * 3 % 100);
    }
    readBoard().assign(3, mainType{});
    beginPass(kBoardAnchor, ScreenMode::BoardScreen);
    screen.readTerritories();

    ASSERT_EQ(readBoard().size(), 42u);
    for (int n = 1; n <= kTerritoryCount; ++n) {
        SCOPED_TRACE(n);
        const mainType& t = territory(n);
        EXPECT_EQ(t.number, n);
        EXPECT_EQ(t.owner,
                  static_cast<int>(n % 2 == 0 ? PlayerColour::Blue : PlayerColour::Yellow));
        EXPECT_EQ(t.armies, n == 42 ? 0 : n * 3 % 100);
        EXPECT_EQ(t.clickPoint(), lg::clickPoint(kBoardAnchor, n));
    }
    EXPECT_EQ(territory(1).clickPoint(), (Point{91, 55}));
}

TEST_F(BoardReadingTest, ThreeDigitArmyCountsFitTheLabel) {
    for (const int armies : {100, 111, 188}) {
        SCOPED_TRACE(armies);
        clearCanvas();
        paintLabel(30, {}, armies);
        beginPass(kBoardAnchor, ScreenMode::BoardScreen);
        screen.readTerritories();
        EXPECT_EQ(territory(30).armies, armies);
    }
}

TEST_F(BoardReadingTest, ScoreIsReadFromTheScoreRegionOfTheDialogPanel) {
    const Rect region{400, 300, 487, 329};
    screen.search.scoreRegion = region;
    fillRect(region, colours::black);
    drawNumber(canvas(), region.topLeft().translated(2, 5), 2470, FONT_STATS,
               Colour::fromPacked(16776181), colours::black);
    beginPass(kBoardAnchor, ScreenMode::BoardScreen);
    EXPECT_EQ(screen.readScore(), 2470);

    fillRect(region, colours::black);
    beginPass(kBoardAnchor, ScreenMode::BoardScreen);
    EXPECT_EQ(screen.readScore(), 0) << "no digit";
}

}  // namespace
}  // namespace ardwyn::testing
