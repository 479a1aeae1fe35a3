#pragma once
// Rectangles (left, top, right, bottom) that include all four edges, so a
// rectangle is width() = right - left + 1 by height() = bottom - top + 1 pixels.
// Window rectangles as the windowing system reports them use the same four
// numbers; outerWidth()/outerHeight() give their right - left and bottom - top.

#include <cstdint>

#include "imaging/point.h"

namespace ardwyn {

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Inclusive pixel counts.
    [[nodiscard]] constexpr std::int32_t width() const { return right - left + 1; }
    [[nodiscard]] constexpr std::int32_t height() const { return bottom - top + 1; }
    // Differences of the edges, as a window rectangle's width and height are counted.
    [[nodiscard]] constexpr std::int32_t outerWidth() const { return right - left; }
    [[nodiscard]] constexpr std::int32_t outerHeight() const { return bottom - top; }

    [[nodiscard]] constexpr Point topLeft() const { return {left, top}; }
    [[nodiscard]] constexpr Point bottomRight() const { return {right, bottom}; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }

    constexpr void translateBy(std::int32_t dx, std::int32_t dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    [[nodiscard]] constexpr Rect translated(std::int32_t dx, std::int32_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ardwyn
