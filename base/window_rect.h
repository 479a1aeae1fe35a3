#pragma once
// Rectangles as the windowing system counts them: right and bottom are the
// first pixel outside, so a window rectangle is width() = right - left by
// height() = bottom - top pixels. Window, client and drawing rectangles use
// this type; image, screen and board rectangles use the inclusive Rect, and
// the two meet only through inclusive() and fromInclusive().

#include <cstdint>

#include "base/point.h"
#include "base/rect.h"

namespace ardwyn {

struct WindowRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    [[nodiscard]] static constexpr WindowRect fromInclusive(const Rect& r) {
        return {r.left, r.top, r.right + 1, r.bottom + 1};
    }
    [[nodiscard]] static constexpr WindowRect at(Point p, Size s) {
        return {p.x, p.y, p.x + s.width, p.y + s.height};
    }
    // The same pixels as an inclusive rectangle; an empty one gives a
    // rectangle of width() 0.
    [[nodiscard]] constexpr Rect inclusive() const { return {left, top, right - 1, bottom - 1}; }

    [[nodiscard]] constexpr std::int32_t width() const { return right - left; }
    [[nodiscard]] constexpr std::int32_t height() const { return bottom - top; }
    [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
    [[nodiscard]] constexpr bool empty() const { return right <= left || bottom <= top; }

    [[nodiscard]] constexpr Point topLeft() const { return {left, top}; }
    [[nodiscard]] constexpr Point bottomRight() const { return {right, bottom}; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    [[nodiscard]] constexpr WindowRect translated(std::int32_t dx, std::int32_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    // Both have a pixel in common.
    [[nodiscard]] constexpr bool overlaps(const WindowRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    [[nodiscard]] constexpr bool containsRect(const WindowRect& o) const {
        return o.left >= left && o.top >= top && o.right <= right && o.bottom <= bottom;
    }
    // Moved (not resized) the least distance that puts it inside `area`; a
    // side longer than the area's keeps its left or top edge on the area's.
    [[nodiscard]] constexpr WindowRect movedInside(const WindowRect& area) const {
        const auto shift = [](std::int32_t low, std::int32_t high, std::int32_t areaLow,
                              std::int32_t areaHigh) {
            if (high - low >= areaHigh - areaLow || low < areaLow) return areaLow - low;
            return high > areaHigh ? areaHigh - high : 0;
        };
        return translated(shift(left, right, area.left, area.right),
                          shift(top, bottom, area.top, area.bottom));
    }

    friend constexpr bool operator==(const WindowRect&, const WindowRect&) = default;
};

}  // namespace ardwyn
