#pragma once
// Signed 32-bit points. (-1, -1) stands for "nothing found".

#include <cstdint>

namespace ardwyn {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    [[nodiscard]] static constexpr Point none() { return {-1, -1}; }
    [[nodiscard]] constexpr bool isNone() const { return x == -1 && y == -1; }

    constexpr void translateBy(std::int32_t dx, std::int32_t dy) {
        x += dx;
        y += dy;
    }
    [[nodiscard]] constexpr Point translated(std::int32_t dx, std::int32_t dy) const {
        return {x + dx, y + dy};
    }

    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

}  // namespace ardwyn
