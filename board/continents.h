#pragma once
// The six continents of the 42-territory map and what holding them is worth.
// The territory numbering runs continent by continent, so a continent is a
// range of numbers.

#include <array>
#include <string_view>

namespace ardwyn {

struct Continent {
    std::string_view name;
    int first = 0;  // territory numbers first .. last
    int last = 0;
    int bonus = 0;  // armies a turn for holding every territory of it
    [[nodiscard]] constexpr bool contains(int n) const { return n >= first && n <= last; }
    [[nodiscard]] constexpr int size() const { return last - first + 1; }
};

inline constexpr std::array<Continent, 6> kContinents{{
    {"North America", 1, 9, 5},
    {"South America", 10, 13, 2},
    {"Europe", 14, 20, 5},
    {"Africa", 21, 26, 3},
    {"Asia", 27, 38, 7},
    {"Australia", 39, 42, 2},
}};

// Index into kContinents of the continent holding territory n, or -1.
[[nodiscard]] constexpr int continentOf(int n) {
    for (int i = 0; i < static_cast<int>(kContinents.size()); ++i) {
        if (kContinents[static_cast<std::size_t>(i)].contains(n)) return i;
    }
    return -1;
}

}  // namespace ardwyn
