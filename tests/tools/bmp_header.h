#pragma once
// The headers of a 24-bit BMP file without its pixels: a picture that
// announces any size at the cost of 54 bytes.

#include <cstdint>
#include <string>

namespace ardwyn {

inline std::string bmpHeadersOnly(std::uint32_t width, std::uint32_t height) {
    std::string header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    const auto put32 = [&header](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(10, 54);      // pixel offset
    put32(14, 40);      // info header size
    put32(18, width);   // width
    put32(22, height);  // height
    header[26] = 1;     // planes
    header[28] = 24;    // bits per pixel
    return header;
}

}  // namespace ardwyn
