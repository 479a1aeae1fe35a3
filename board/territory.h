#pragma once
// The territory map of the game board: the record of one territory as read
// from the screen, the tables that hold a whole board, the fixed adjacency of
// the 42 territories, and the small queries the move engine asks of a board.
// Territory n always sits at index n - 1 of a table.

#include <cstdint>
#include <span>
#include <vector>

#include "base/point.h"

namespace ardwyn {

// Player colours, numbered as board reading and the own-colour detector
// report them.
enum class PlayerColour : std::int32_t {
    None = 0,
    Blue = 1,
    Red = 2,
    Yellow = 3,
    Purple = 4,
    Green = 5,
};

inline constexpr int kTerritoryCount = 42;
inline constexpr int kMaxNeighbours = 6;

// One territory as read from the screen. Stored by value; copying copies all
// five fields.
class mainType {
  public:
    mainType() = default;
    mainType(std::int32_t number, std::int32_t owner, std::int32_t armies, std::int32_t x,
             std::int32_t y)
        : number(number), owner(owner), armies(armies), x(x), y(y) {}
    mainType(const mainType&) = default;
    mainType(mainType&&) = default;
    mainType& operator=(const mainType&) = default;
    mainType& operator=(mainType&&) = default;
    virtual ~mainType() = default;

    // Where a click on this territory lands (its label), game-window pixels.
    [[nodiscard]] Point clickPoint() const { return {x, y}; }

    bool operator==(const mainType&) const = default;

    std::int32_t number = 0;  // 1 to 42
    std::int32_t owner = 0;   // a PlayerColour index; 0 when no colour was recognised
    std::int32_t armies = 0;
    std::int32_t x = -1;
    std::int32_t y = -1;
};

using TerritoryTable = std::vector<mainType>;

// --- Adjacency ---

// Neighbours of territory n in stored order, which the engine's tie-breaks
// walk front to back; empty outside 1..42. No allocation, for hot loops.
[[nodiscard]] std::span<const int> neighbourRow(int n);

// The same row as a fresh list owned by the caller.
[[nodiscard]] std::vector<int> neighbours(int n);

// --- Tables ---

// Territory n of `board`, or nullptr when the table is too short to hold it
// (or n is not a territory number).
[[nodiscard]] const mainType* territoryAt(const TerritoryTable& board, int n);

// True when the sizes differ or some entry's army count differs; owners,
// numbers and click points are not compared.
[[nodiscard]] bool boardsDiffer(const TerritoryTable& a, const TerritoryTable& b);

// Replaces `destination` by a copy of `source`, in order.
void copyBoard(const TerritoryTable& source, TerritoryTable& destination);

// How many neighbours of territory n on `board` are owned by `colour`.
// Territories missing from a short table count as not owned.
[[nodiscard]] int countOwnNeighbours(const TerritoryTable& board, int n, PlayerColour colour);

// The same on the engine's workBoard against the user's ownColour.
[[nodiscard]] int countOwnNeighbours(int n);

}  // namespace ardwyn
