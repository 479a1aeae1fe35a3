#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "board_fixture.h"

namespace ardwyn {
namespace {

using testing::makeBoard;

TEST(Adjacency, HasEightyThreeSymmetricBordersWithoutRepeats) {
    std::set<std::pair<int, int>> borders;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const std::vector<int> row = neighbours(n);
        EXPECT_FALSE(row.empty()) << n;
        EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), row.size()) << n;
        for (int m : row) {
            ASSERT_GE(m, 1);
            ASSERT_LE(m, kTerritoryCount);
            EXPECT_NE(m, n);
            const std::vector<int> back = neighbours(m);
            EXPECT_NE(std::find(back.begin(), back.end(), n), back.end())
                << m << " does not list " << n;
            borders.insert({std::min(n, m), std::max(n, m)});
        }
    }
    EXPECT_EQ(borders.size(), 83u);
}

// Every row in its stored order: the engine walks the rows front to back,
// so the order decides its choice between equal neighbours.
TEST(Adjacency, RowsKeepTheirStoredOrder) {
    const struct {
        int territory;
        std::vector<int> row;
    } cases[] = {
        {1, {2, 4, 37}},                 // Alaska
        {2, {1, 4, 5, 3}},               // Northwest Territory
        {3, {2, 5, 6, 14}},              // Greenland
        {4, {1, 2, 5, 7}},               // Alberta
        {5, {2, 4, 7, 8, 6, 3}},         // Ontario
        {6, {3, 5, 8}},                  // Quebec
        {7, {8, 4, 5, 9}},               // Western United States
        {8, {5, 7, 6, 9}},               // Eastern United States
        {9, {7, 8, 10}},                 // Central America
        {10, {9, 11, 12}},               // Venezuela
        {11, {12, 10, 13, 21}},          // Brazil
        {12, {10, 11, 13}},              // Peru
        {13, {12, 11}},                  // Argentina
        {14, {15, 16, 3}},               // Iceland
        {15, {14, 16, 17, 18}},          // Great Britain
        {16, {15, 14, 17, 20}},          // Scandinavia
        {17, {16, 15, 20, 18, 19}},      // Northern Europe
        {18, {15, 17, 19, 21}},          // Western Europe
        {19, {18, 17, 20, 21, 22, 27}},  // Southern Europe
        {20, {19, 17, 16, 27, 30, 29}},  // Ukraine
        {21, {11, 18, 19, 22, 23, 24}},  // North Africa
        {22, {21, 19, 27, 23}},          // Egypt
        {23, {22, 27, 21, 24, 25, 26}},  // East Africa
        {24, {21, 23, 25}},              // Congo
        {25, {26, 23, 24}},              // South Africa
        {26, {25, 23}},                  // Madagascar
        {27, {23, 22, 19, 20, 29, 28}},  // Middle East
        {28, {27, 29, 32, 33}},          // India
        {29, {20, 27, 28, 32, 30}},      // Afghanistan
        {30, {29, 20, 32, 31}},          // Ural
        {31, {30, 32, 35, 36, 34}},      // Siberia
        {32, {33, 28, 29, 30, 31, 34}},  // China
        {33, {28, 32, 39}},              // Siam
        {34, {32, 31, 35, 37, 38}},      // Mongolia
        {35, {34, 31, 36, 37}},          // Irkutsk
        {36, {31, 35, 37}},              // Yakutsk
        {37, {36, 35, 34, 38, 1}},       // Kamchatka
        {38, {34, 37}},                  // Japan
        {39, {41, 33, 40}},              // Indonesia
        {40, {41, 39, 42}},              // New Guinea
        {41, {39, 40, 42}},              // Western Australia
        {42, {41, 40}},                  // Eastern Australia
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kTerritoryCount));
    for (const auto& c : cases) EXPECT_EQ(neighbours(c.territory), c.row) << c.territory;
}

TEST(Adjacency, NumbersOutsideTheMapHaveNoNeighbours) {
    for (int n : {0, 43, -1, 1000, -2147483647 - 1}) {
        EXPECT_TRUE(neighbours(n).empty()) << n;
        EXPECT_TRUE(neighbourRow(n).empty()) << n;
    }
}

TEST(MainType, FreshRecordAndCopy) {
    const mainType fresh;
    EXPECT_EQ(fresh, mainType(0, 0, 0, -1, -1));
    EXPECT_EQ(fresh.clickPoint(), Point::none());
    const mainType a(7, 2, 13, 300, 400);
    const mainType b = a;
    EXPECT_EQ(b, a);
    EXPECT_EQ(b.clickPoint(), (Point{300, 400}));
}

TEST(BoardsDiffer, ComparesSizesAndArmiesOnly) {
    const TerritoryTable base = makeBoard(PlayerColour::Red, 3, {});
    struct Case {
        const char* name;
        TerritoryTable other;
        bool differ;
    };
    TerritoryTable ownerOnly = base;
    ownerOnly[4].owner = static_cast<int>(PlayerColour::Green);
    TerritoryTable placeOnly = base;
    placeOnly[10].x = 1;
    placeOnly[10].y = 2;
    placeOnly[10].number = 99;
    TerritoryTable armies = base;
    armies[41].armies = 4;
    TerritoryTable shorter = base;
    shorter.pop_back();
    const Case cases[] = {
        {"same", base, false},
        {"owner only", ownerOnly, false},
        {"click point and number", placeOnly, false},
        {"one army count", armies, true},
        {"one record fewer", shorter, true},
        {"empty", {}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boardsDiffer(base, c.other), c.differ) << c.name;
        EXPECT_EQ(boardsDiffer(c.other, base), c.differ) << c.name;
    }
    EXPECT_FALSE(boardsDiffer({}, {}));
}

TEST(CopyBoard, ReplacesTheDestinationWithEveryField) {
    const TerritoryTable source = makeBoard(PlayerColour::Blue, 2, {{3, PlayerColour::Red, 9}});
    TerritoryTable destination = makeBoard(PlayerColour::Green, 5, {}, 42);
    destination.emplace_back(43, 1, 1, 1, 1);
    copyBoard(source, destination);
    EXPECT_EQ(destination, source);

    copyBoard({}, destination);
    EXPECT_TRUE(destination.empty());
}

TEST(CopyBoard, CopyOntoItselfKeepsTheBoard) {
    TerritoryTable board = makeBoard(PlayerColour::Blue, 2, {});
    const TerritoryTable before = board;
    copyBoard(board, board);
    EXPECT_EQ(board, before);
}

TEST(CountOwnNeighbours, CountsOwnerMatchesAndSkipsMissingTerritories) {
    const TerritoryTable full = makeBoard(PlayerColour::Red, 1,
                                          {{36, PlayerColour::Blue, 1},
                                           {34, PlayerColour::Blue, 1},
                                           {1, PlayerColour::Blue, 1},
                                           {37, PlayerColour::Blue, 1}});
    EXPECT_EQ(countOwnNeighbours(full, 37, PlayerColour::Blue), 3);  // 36, 34, 1
    EXPECT_EQ(countOwnNeighbours(full, 37, PlayerColour::Red), 2);   // 35, 38
    EXPECT_EQ(countOwnNeighbours(full, 43, PlayerColour::Blue), 0);

    // Territory 11 sits at index 10; 12 is beyond an 11-record table.
    const TerritoryTable shortBoard = makeBoard(PlayerColour::Blue, 1, {}, 11);
    EXPECT_EQ(countOwnNeighbours(shortBoard, 13, PlayerColour::Blue), 1);
    EXPECT_EQ(countOwnNeighbours(shortBoard, 37, PlayerColour::Blue), 1);
    EXPECT_EQ(countOwnNeighbours(TerritoryTable{}, 5, PlayerColour::Blue), 0);
}

class CountOwnNeighboursOnWorkBoard : public testing::BoardStateTest {};

TEST_F(CountOwnNeighboursOnWorkBoard, ReadsWorkBoardAndOwnColour) {
    boardState().workBoard = makeBoard(PlayerColour::Red, 1, {{12, PlayerColour::Yellow, 1}});
    setOwnColour(PlayerColour::Yellow);
    EXPECT_EQ(countOwnNeighbours(13), 1);
    EXPECT_EQ(countOwnNeighbours(11), 1);
    EXPECT_EQ(countOwnNeighbours(12), 0);
    setOwnColour(PlayerColour::Red);
    EXPECT_EQ(countOwnNeighbours(13), 1);
    EXPECT_EQ(countOwnNeighbours(12), 3);
}

}  // namespace
}  // namespace ardwyn
