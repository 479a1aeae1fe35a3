#pragma once
// Images, rectangles and colours drawn from fuzzer input, shared by the
// picture targets.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "base/colour.h"
#include "base/rect.h"
#include "imaging/image.h"

namespace ardwyn::fuzz {

inline Colour consumeColour(FuzzedDataProvider& input) {
    const auto r = input.ConsumeIntegral<std::uint8_t>();
    const auto g = input.ConsumeIntegral<std::uint8_t>();
    const auto b = input.ConsumeIntegral<std::uint8_t>();
    return Colour::fromRgb(r, g, b);
}

// Any four edges, so the extremes of int32 are reached as often as the
// small values near the image.
inline Rect consumeRect(FuzzedDataProvider& input) {
    const auto edge = [&input] {
        return input.ConsumeBool() ? input.ConsumeIntegral<std::int32_t>()
                                   : input.ConsumeIntegralInRange<std::int32_t>(-8, 100);
    };
    const std::int32_t left = edge(), top = edge(), right = edge(), bottom = edge();
    return Rect{left, top, right, bottom};
}

// Crops between 2^20 and 2^28 pixels are valid but only cost time; larger
// ones are refused at once and smaller ones are quick.
inline bool cropIsCheap(const Rect& rect) {
    const std::int64_t w = std::int64_t{rect.right} - rect.left + 1;
    const std::int64_t h = std::int64_t{rect.bottom} - rect.top + 1;
    if (w <= 0 || h <= 0) return true;
    const std::int64_t limit = std::int64_t{1} << 28;
    if (w > limit || h > limit || w * h > limit) return true;
    return w * h <= (std::int64_t{1} << 20);
}

// An image of at most maxWidth x maxHeight pixels (possibly empty), filled
// from a few colours so that matches are likely.
inline Image consumeImage(FuzzedDataProvider& input, std::int32_t maxWidth,
                          std::int32_t maxHeight) {
    const auto width = input.ConsumeIntegralInRange<std::int32_t>(0, maxWidth);
    const auto height = input.ConsumeIntegralInRange<std::int32_t>(0, maxHeight);
    Colour palette[4];
    for (Colour& c : palette) c = consumeColour(input);
    Image image(width, height, palette[0]);
    for (std::int32_t y = 0; y < height && input.remaining_bytes() > 0; ++y) {
        for (std::int32_t x = 0; x < width && input.remaining_bytes() > 0; ++x) {
            image.setPixel(x, y, palette[input.ConsumeIntegral<std::uint8_t>() & 3]);
        }
    }
    return image;
}

}  // namespace ardwyn::fuzz
