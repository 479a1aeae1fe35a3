#pragma once
// The pixel layout of a 32-bit device-independent bitmap: bytes blue, green,
// red, unused in memory, so 0x00RRGGBB as a little-endian word, the reverse
// of Colour's 0x00BBGGRR. The Win32 backend converts a bitmap's pixels
// through these once, when the bitmap is made or its pixels are read.

#include <cstdint>

#include "base/colour.h"

namespace ardwyn {

[[nodiscard]] constexpr std::uint32_t toDibPixel(Colour c) {
    return static_cast<std::uint32_t>(c.blue()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.red()) << 16);
}

[[nodiscard]] constexpr Colour fromDibPixel(std::uint32_t pixel) {
    return Colour::fromRgb(static_cast<std::uint8_t>((pixel >> 16) & 0xFF),
                           static_cast<std::uint8_t>((pixel >> 8) & 0xFF),
                           static_cast<std::uint8_t>(pixel & 0xFF));
}

}  // namespace ardwyn
