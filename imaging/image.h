#pragma once
// A raster of width x height pixels, row 0 at the top. Pixels are held as
// packed colours; `bitsPerPixel` records the depth of the screen the pixels
// came from (a palettised capture of 8 bits or fewer compares exactly).

#include <cassert>
#include <cstdint>
#include <vector>

#include "base/colour.h"
#include "base/point.h"

namespace ardwyn {

class Image {
  public:
    Image() = default;
    Image(std::int32_t width, std::int32_t height, Colour fill = colours::black,
          int bitsPerPixel = 24)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          bitsPerPixel_(bitsPerPixel),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    [[nodiscard]] std::int32_t width() const { return width_; }
    [[nodiscard]] std::int32_t height() const { return height_; }
    [[nodiscard]] Size size() const { return {width_, height_}; }
    [[nodiscard]] bool empty() const { return pixels_.empty(); }
    [[nodiscard]] int bitsPerPixel() const { return bitsPerPixel_; }
    void setBitsPerPixel(int bits) { bitsPerPixel_ = bits; }
    // A palettised source: searches then compare exactly.
    [[nodiscard]] bool isPalettised() const { return bitsPerPixel_ <= 8; }

    [[nodiscard]] bool contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    [[nodiscard]] const Colour* scanline(std::int32_t y) const {
        assert(y >= 0 && y < height_);
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    [[nodiscard]] Colour* scanline(std::int32_t y) {
        assert(y >= 0 && y < height_);
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    [[nodiscard]] Colour pixel(std::int32_t x, std::int32_t y) const {
        assert(contains(x, y));
        return scanline(y)[x];
    }
    void setPixel(std::int32_t x, std::int32_t y, Colour c) {
        assert(contains(x, y));
        scanline(y)[x] = c;
    }
    // Writes the pixel only when it lies inside the image.
    void setPixelClipped(std::int32_t x, std::int32_t y, Colour c) {
        if (contains(x, y)) scanline(y)[x] = c;
    }

    [[nodiscard]] const std::vector<Colour>& pixels() const { return pixels_; }

    friend bool operator==(const Image&, const Image&) = default;

  private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    int bitsPerPixel_ = 24;
    std::vector<Colour> pixels_;
};

}  // namespace ardwyn
