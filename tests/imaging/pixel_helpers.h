#pragma once
// Small helpers shared by the picture tests.

#include <cstdint>

#include "base/colour.h"
#include "base/point.h"
#include "imaging/image.h"

namespace ardwyn::test {

// A centre no search writes: a miss must leave it.
inline constexpr Point kUntouched{-7, -7};

inline Colour rgb(int r, int g, int b) {
    return Colour::fromRgb(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                           static_cast<std::uint8_t>(b));
}

// Copies `src` into `dst` with its top-left pixel at (ox, oy); it must fit.
inline void paste(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) dst.setPixel(ox + x, oy + y, src.pixel(x, y));
}

}  // namespace ardwyn::test
