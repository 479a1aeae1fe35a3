#pragma once
// Rectangles (left, top, right, bottom) that include all four edges, so a
// rectangle is width() = right - left + 1 by height() = bottom - top + 1 pixels.
// Image, screen and board rectangles are of this kind; window rectangles have
// their own type (imaging/window_rect.h).

#include <cstdint>

#include "base/point.h"

namespace ardwyn {

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Inclusive pixel counts.
    [[nodiscard]] constexpr std::int32_t width() const { return right - left + 1; }
    [[nodiscard]] constexpr std::int32_t height() const { return bottom - top + 1; }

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
