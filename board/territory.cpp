#include "board/territory.h"

#include <array>

#include "board/board_state.h"

namespace ardwyn {

namespace {

struct AdjacencyRow {
    int count;
    std::array<int, kMaxNeighbours> list;
};

// Row n - 1 lists the neighbours of territory n. The order is part of the
// engine's behaviour (its tie-breaks take the first or last of equals), so it
// is kept exactly as the map was recorded, not sorted.
constexpr std::array<AdjacencyRow, kTerritoryCount> kAdjacency{{
    {3, {2, 4, 37}},                // 1
    {4, {1, 4, 5, 3}},              // 2
    {4, {2, 5, 6, 14}},             // 3
    {4, {1, 2, 5, 7}},              // 4
    {6, {2, 4, 7, 8, 6, 3}},        // 5
    {3, {3, 5, 8}},                 // 6
    {4, {8, 4, 5, 9}},              // 7
    {4, {5, 7, 6, 9}},              // 8
    {3, {7, 8, 10}},                // 9
    {3, {9, 11, 12}},               // 10
    {4, {12, 10, 13, 21}},          // 11
    {3, {10, 11, 13}},              // 12
    {2, {12, 11}},                  // 13
    {3, {15, 16, 3}},               // 14
    {4, {14, 16, 17, 18}},          // 15
    {4, {15, 14, 17, 20}},          // 16
    {5, {16, 15, 20, 18, 19}},      // 17
    {4, {15, 17, 19, 21}},          // 18
    {6, {18, 17, 20, 21, 22, 27}},  // 19
    {6, {19, 17, 16, 27, 30, 29}},  // 20
    {6, {11, 18, 19, 22, 23, 24}},  // 21
    {4, {21, 19, 27, 23}},          // 22
    {6, {22, 27, 21, 24, 25, 26}},  // 23
    {3, {21, 23, 25}},              // 24
    {3, {26, 23, 24}},              // 25
    {2, {25, 23}},                  // 26
    {6, {23, 22, 19, 20, 29, 28}},  // 27
    {4, {27, 29, 32, 33}},          // 28
    {5, {20, 27, 28, 32, 30}},      // 29
    {4, {29, 20, 32, 31}},          // 30
    {5, {30, 32, 35, 36, 34}},      // 31
    {6, {33, 28, 29, 30, 31, 34}},  // 32
    {3, {28, 32, 39}},              // 33
    {5, {32, 31, 35, 37, 38}},      // 34
    {4, {34, 31, 36, 37}},          // 35
    {3, {31, 35, 37}},              // 36
    {5, {36, 35, 34, 38, 1}},       // 37
    {2, {34, 37}},                  // 38
    {3, {41, 33, 40}},              // 39
    {3, {41, 39, 42}},              // 40
    {3, {39, 40, 42}},              // 41
    {2, {41, 40}},                  // 42
}};

}  // namespace

std::span<const int> neighbourRow(int n) {
    if (n < 1 || n > kTerritoryCount) return {};
    const AdjacencyRow& row = kAdjacency[static_cast<std::size_t>(n - 1)];
    return {row.list.data(), static_cast<std::size_t>(row.count)};
}

std::vector<int> neighbours(int n) {
    const std::span<const int> row = neighbourRow(n);
    return {row.begin(), row.end()};
}

const mainType* territoryAt(const TerritoryTable& board, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > board.size()) return nullptr;
    return &board[static_cast<std::size_t>(n - 1)];
}

bool boardsDiffer(const TerritoryTable& a, const TerritoryTable& b) {
    if (a.size() != b.size()) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].armies != b[i].armies) return true;
    }
    return false;
}

void copyBoard(const TerritoryTable& source, TerritoryTable& destination) {
    // Emptying first would lose the board when both name the same table.
    if (&source == &destination) return;
    destination.assign(source.begin(), source.end());
}

int countOwnNeighbours(const TerritoryTable& board, int n, PlayerColour colour) {
    const auto own = static_cast<std::int32_t>(colour);
    int count = 0;
    for (int m : neighbourRow(n)) {
        const mainType* t = territoryAt(board, m);
        if (t != nullptr && t->owner == own) ++count;
    }
    return count;
}

int countOwnNeighbours(int n) {
    return countOwnNeighbours(boardState().workBoard, n, ownColour());
}

}  // namespace ardwyn
